#pragma once

#include "features/assessment/view/assessment_record.h"
#include "features/assessment_series/provider/assessment_series_view.h"
#include "qml/page_context.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The series page (QML type AssessmentSeriesController): the series state
// (assessmentSeriesProvider) lives while it does. The Error phase when the list holds no such
// series or it has no questions. Its page rule: the completion dialog opens once the answers are
// accepted, as soon as the page is on top (at once, or when the leave dialog over it has closed).
class AssessmentSeriesController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double serieId READ serieId WRITE setSerieId NOTIFY serieIdChanged FINAL)
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString counter READ counter NOTIFY viewChanged FINAL)
    // The current question's assessment record, for its input control.
    Q_PROPERTY(zuno::AssessmentRecord assessment READ assessment NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString question READ question NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString inputKey READ inputKey NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString inputControl READ inputControl NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString actionText READ actionText NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool showAction READ showAction NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY viewChanged FINAL)

public:
    explicit AssessmentSeriesController(QObject *parent = nullptr);
    ~AssessmentSeriesController() override;

    double serieId() const { return static_cast<double>(serieId_); }
    void setSerieId(double id);
    PagePhase::Phase phase() const { return phase_; }
    QString counter() const { return view_.counter; }
    AssessmentRecord assessment() const { return assessment_; }
    QString question() const { return view_.question; }
    QString inputKey() const { return view_.inputKey; }
    QString inputControl() const { return view_.inputControl; }
    QString selectedValue() const { return view_.selectedValue; }
    QString actionText() const { return view_.actionText; }
    bool showAction() const { return view_.showAction; }
    bool inProgress() const { return view_.inProgress; }
    const AssessmentSeriesView &view() const { return view_; }

    Q_INVOKABLE void addAnswer(const QString &value);
    // The back arrow: the previous question, or at the first one closes the page.
    Q_INVOKABLE void back();
    // "Continue" or "Complete".
    Q_INVOKABLE void confirm();
    // The close button: the leave dialog, its buttons in `actionColour`.
    Q_INVOKABLE void leave(const QColor &actionColour);

    void start(Container &container, Navigator *navigator, int routeId);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void serieIdChanged();
    void phaseChanged();
    void viewChanged();
    // A fresh input control is due (another question): the input key or control changed.
    // Emitted after viewChanged, once the view holds the new question.
    void inputChanged();

private:
    void begin();
    void subscribe();
    void apply(const AssessmentSeriesView &view);
    void setPhase(PagePhase::Phase phase);
    void showCompleteIfDue();

    PageContext context_;
    bool started_ = false;
    qint64 serieId_ = 0;
    PagePhase::Phase phase_ = PagePhase::Loading;
    AssessmentSeriesView view_;
    AssessmentRecord assessment_;
    Subscription subscription_;
    bool completeShown_ = false;
};

// "See All Assessments" of the series' completion dialog (QML type
// AssessmentSeriesCompleteController): closes the dialog and the series page.
class AssessmentSeriesCompleteController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit AssessmentSeriesCompleteController(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void seeAll();

    void start(Container &container, Navigator *navigator, int routeId);

    void classBegin() override {}
    void componentComplete() override { context_.resolve(this); }

private:
    PageContext context_;
};

} // namespace zuno
