#pragma once

#include "features/assessment/provider/assessment_content.h"
#include "features/assessment/view/assessment_answer.h"
#include "features/assessment/view/assessment_record.h"
#include "qml/page_context.h"
#include "timer/timer_driver.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace zuno {

// The assessment page (QML type AssessmentPageController): one assessment by id.
//
//   AssessmentPageController { id: controller; assessmentId: page.assessmentId }
//   AssessmentLoading { visible: controller.phase === PagePhase.Loading }
//   AssessmentContent { assessment: controller.assessment }       // in the Content phase
class AssessmentPageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged FINAL)
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    // The assessment, for the content and its controls; not valid outside the Content phase.
    Q_PROPERTY(zuno::AssessmentRecord assessment READ assessment NOTIFY assessmentChanged FINAL)
    // The label in upper case, as the content's bar shows it; "" until the assessment is there.
    Q_PROPERTY(QString title READ title NOTIFY assessmentChanged FINAL)

public:
    explicit AssessmentPageController(QObject *parent = nullptr);
    ~AssessmentPageController() override;

    double assessmentId() const { return static_cast<double>(assessmentId_); }
    void setAssessmentId(double id);
    PagePhase::Phase phase() const { return phase_; }
    AssessmentRecord assessment() const { return assessment_; }
    QString title() const { return title_; }

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void assessmentIdChanged();
    void phaseChanged();
    void assessmentChanged();

private:
    void subscribe();
    void apply(const AsyncValue<api::Assessment> &value);

    PageContext context_;
    qint64 assessmentId_ = 0;
    PagePhase::Phase phase_ = PagePhase::Loading;
    AssessmentRecord assessment_;
    QString title_;
    Subscription subscription_;
};

// One assessment answered on screen (QML type AssessmentContentController): the answer state
// (assessmentInputProvider) lives while it does. Its page rules: the information sheet opens
// once, kAssessmentInfoDelay after the content is first on top (on assessmentClockProvider), and
// only over its own page; the completion dialog opens once the answers are accepted, as soon as
// the page is on top (at once, or when a sheet over it has closed). With `hasCustomAction` a
// confirm emits customAction with the answer instead: nothing is sent and no dialog opens.
class AssessmentContentController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The assessment answered; not valid while there is none.
    Q_PROPERTY(zuno::AssessmentRecord assessment READ assessment WRITE setAssessment NOTIFY assessmentChanged FINAL)
    Q_PROPERTY(bool hasCustomAction READ hasCustomAction WRITE setHasCustomAction NOTIFY hasCustomActionChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged FINAL)
    // The question's runs ({text, isSide}), the side words drawn in the side style.
    Q_PROPERTY(QVariantList question READ question NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString directions READ directions NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString actionText READ actionText NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString inputKey READ inputKey NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString inputControl READ inputControl NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool showAction READ showAction NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY viewChanged FINAL)
    Q_PROPERTY(Status status READ status NOTIFY viewChanged FINAL)

public:
    enum class Status { Initial, InProgress, Success, Failure };
    Q_ENUM(Status)

    explicit AssessmentContentController(QObject *parent = nullptr);
    ~AssessmentContentController() override;

    AssessmentRecord assessment() const { return assessment_; }
    void setAssessment(const AssessmentRecord &assessment);
    bool hasCustomAction() const { return hasCustomAction_; }
    void setHasCustomAction(bool value);

    QString title() const { return view_.title; }
    QVariantList question() const;
    QString directions() const { return view_.directions; }
    QString actionText() const { return view_.actionText; }
    QString inputKey() const { return view_.inputKey; }
    QString inputControl() const { return view_.inputControl; }
    bool showAction() const { return view_.showAction; }
    bool inProgress() const { return view_.inProgress; }
    Status status() const;
    const AssessmentContentView &view() const { return view_; }

    // A value picked on screen.
    Q_INVOKABLE void addAnswer(const QString &value);
    // The confirm button.
    Q_INVOKABLE void confirm();
    // The app bar's Info: the sheet over this page, while it is on top.
    Q_INVOKABLE bool showInfo();

    // Runs on `container` as the page `routeId` of `navigator` (tests; QML finds its own).
    void start(Container &container, Navigator *navigator, int routeId);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void assessmentChanged();
    void hasCustomActionChanged();
    void viewChanged();
    // A fresh input control is due (a side or a type of its own): the input key or control
    // changed. Emitted after viewChanged, once the view and `assessment` hold the new values.
    void inputChanged();
    // A confirm with an action of the caller's own: the answer's values object ({"<id>": value}).
    void customAction(const zuno::AssessmentAnswer &answer);

private:
    void begin();
    void subscribe();
    void apply(const AssessmentContentView &view);
    void onTop();
    void completeLater();
    void showCompleteIfDue();
    std::shared_ptr<AssessmentInput> input();

    PageContext context_;
    bool started_ = false;
    AssessmentRecord assessment_;
    std::optional<api::Assessment> record_;
    bool hasCustomAction_ = false;
    AssessmentContentView view_;
    Subscription subscription_;
    std::shared_ptr<TimerDriver> clock_;
    TimerDriver::Handle infoTimer_ = 0;
    bool infoScheduled_ = false;
    bool completeShown_ = false;
};

// "Continue" and "See All Assessments" of the completion dialog (QML type
// NextAssessmentController): `available` while nextAssessmentIdProvider offers a next one.
class NextAssessmentController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged FINAL)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)

public:
    explicit NextAssessmentController(QObject *parent = nullptr);
    ~NextAssessmentController() override;

    double assessmentId() const { return static_cast<double>(assessmentId_); }
    void setAssessmentId(double id);
    bool available() const { return next_.has_value(); }

    // Counts a started assessment, closes the dialog and replaces the finished page by the next.
    Q_INVOKABLE void continueToNext();
    // Back to the list (or the list in place of the first route when none is below).
    Q_INVOKABLE void seeAll();

    void start(Container &container, Navigator *navigator, int routeId);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void assessmentIdChanged();
    void availableChanged();

private:
    void subscribe();

    PageContext context_;
    bool started_ = false;
    qint64 assessmentId_ = -1;
    std::optional<qint64> next_;
    Subscription subscription_;
};

} // namespace zuno
