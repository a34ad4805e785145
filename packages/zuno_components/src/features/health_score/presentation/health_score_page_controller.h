#pragma once

#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno::health_score {

// The health score page (QML type HealthScorePageController): the phase of
// healthScoreControllerProvider, the score, the shown flags as rows, and the SEE ALL switch.
//
//   HealthScorePageController { id: controller }
//   HealthScoreScreenLoading { visible: controller.phase === PagePhase.Loading }
//   HealthScoreScreenContent { controller: controller }   // flags, seeAll, toggleSeeAll()
//
// The switch starts off at each visit and after a new user's state, matching its short list.
class HealthScorePageController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(int score READ score NOTIFY scoreChanged FINAL)
    Q_PROPERTY(bool offersSeeAll READ offersSeeAll NOTIFY offersSeeAllChanged FINAL)
    Q_PROPERTY(bool seeAll READ seeAll NOTIFY seeAllChanged FINAL)
    // Rows of BodyFlagRow: bodySegmentId, label, flagColor, flagName, beige.
    Q_PROPERTY(QAbstractListModel *flags READ flags CONSTANT FINAL)

public:
    explicit HealthScorePageController(QObject *parent = nullptr);
    ~HealthScorePageController() override;

    PagePhase::Phase phase() const { return phase_; }
    int score() const { return score_; }
    bool offersSeeAll() const { return offersSeeAll_; }
    bool seeAll() const { return seeAll_; }
    QAbstractListModel *flags() { return &flags_; }

    // SEE ALL / SEE LESS: every flag, or the short list again. Nothing while there is no score.
    Q_INVOKABLE void toggleSeeAll();

Q_SIGNALS:
    void phaseChanged();
    void scoreChanged();
    void offersSeeAllChanged();
    void seeAllChanged();

private:
    void started() override;
    void setSeeAll(bool on);

    PagePhase::Phase phase_ = PagePhase::Loading;
    int score_ = 0;
    bool offersSeeAll_ = false;
    bool seeAll_ = false;
    ListValueModel flags_;
    Subscription state_;
};

} // namespace zuno::health_score
