#pragma once

#include "features/assessments/provider/assessment_rows.h"
#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The assessments page (QML type AssessmentsController): the list's phase, its rows as a list
// model changed row by row (assessmentRowsProvider: a refreshed list keeps its delegates and its
// place), the counter's text, and a tap on a tile.
//
//   AssessmentsController { id: controller }
//   AssessmentsLoadingList { visible: controller.phase === PagePhase.Loading }
//   AssessmentsContentList { controller: controller }   // model: controller.rows
class AssessmentsController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterTextChanged FINAL)
    // Rows of AssessmentListRow: key, kind ("heading", "tile", "gap"), text, description,
    // imageUrl, isComplete, category, tile.
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AssessmentsController(QObject *parent = nullptr);
    ~AssessmentsController() override;

    PagePhase::Phase phase() const { return phase_; }
    QString counterText() const { return counterText_; }
    QAbstractListModel *rows() { return &rows_; }

    // A tap on the tile at (category, tile) of the list on offer: counts a started assessment
    // and opens the tile's page. Positions outside the list do nothing.
    Q_INVOKABLE void openTile(int category, int tile);

Q_SIGNALS:
    void phaseChanged();
    void counterTextChanged();

private:
    void started() override;

    PagePhase::Phase phase_ = PagePhase::Loading;
    QString counterText_;
    ListValueModel rows_;
    Subscription list_;
    Subscription rowsSubscription_;
    Subscription counter_;
};

} // namespace zuno
