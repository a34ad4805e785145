#pragma once

#include "features/assessment/view/assessment_answer.h"
#include "features/assessment/view/assessment_record.h"
#include "features/prescription/view/prescribed_exercise_record.h"
#include "features/relief/domain/relief_step.h"
#include "state/state.h"

#include <QMap>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace zuno::relief {

// The flow page's controller (QML type ReliefFlow): the current step of one relief flow, the
// state of the step's content (the assessment or the exercise it names) and what the user does
// on each step.
//
//   ReliefFlow { id: flow; reliefId: page.reliefId }
//   BoundLoader { active: flow.kind === ReliefFlow.Infographic; ReliefInfographic { onContinueFlow: flow.continueFlow()
//   } }
//
// The flow's holder is watched while the controller lives, the content's holder while its step
// is shown. Each operation acts only on the step it belongs to: a second tap while the next step
// loads, or the end of an exercise that is no longer shown, asks the server nothing.
class ReliefFlowItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReliefFlow)
    Q_INTERFACES(QQmlParserStatus)
    // Doubles: the ids are 64-bit; a number that is no exact id shows the error step.
    Q_PROPERTY(double reliefId READ reliefId WRITE setReliefId NOTIFY reliefIdChanged FINAL)
    Q_PROPERTY(Kind kind READ kind NOTIFY stepChanged FINAL)
    // The assessment or prescribed exercise of an assessment or exercise step.
    Q_PROPERTY(double stepId READ stepId NOTIFY stepChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged FINAL)
    // The step's assessment as the assessment content takes it (asked once, without a side), and
    // the step's exercise as the exercise player takes it; not valid on other steps.
    Q_PROPERTY(zuno::AssessmentRecord assessment READ assessment NOTIFY contentChanged FINAL)
    Q_PROPERTY(zuno::PrescribedExerciseRecord prescribedExercise READ prescribedExercise NOTIFY contentChanged FINAL)
    // The exercise step's heading: its exercise's name (empty on other steps).
    Q_PROPERTY(QString prescribedExerciseName READ prescribedExerciseName NOTIFY contentChanged FINAL)

public:
    enum Kind { Loading, Error, Success, Assessment, Prescription, Infographic };
    Q_ENUM(Kind)
    // The assessment or exercise of a step: still loading, failed (the error screen), shown.
    enum Content { ContentLoading, ContentFailed, ContentReady };
    Q_ENUM(Content)

    explicit ReliefFlowItem(QObject *parent = nullptr);
    ~ReliefFlowItem() override;

    double reliefId() const { return reliefIdValue_; }
    void setReliefId(double id);
    Kind kind() const { return kind_; }
    double stepId() const { return static_cast<double>(step_.id); }
    Content content() const { return content_; }
    AssessmentRecord assessment() const { return assessment_; }
    PrescribedExerciseRecord prescribedExercise() const { return prescribedExercise_; }
    QString prescribedExerciseName() const { return prescribedExercise_.name(); }

    // The assessment step's answer, as its content hands it over; no answer asks nothing.
    Q_INVOKABLE void answer(const zuno::AssessmentAnswer &answer);
    // The exercise step ended: its count-down, or the user's forward.
    Q_INVOKABLE void exerciseFinished();
    // CONTINUE on the information step.
    Q_INVOKABLE void continueFlow();
    // TRY ANOTHER MOVE on the success page: the flow from its first step, answers kept.
    Q_INVOKABLE void tryAnotherMove();
    // LEAVE FOR NOW on the success page: out of the module.
    Q_INVOKABLE void leaveForNow();

    // Watches the flow in `container` (componentComplete uses the item's own container).
    void attach(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void reliefIdChanged();
    void stepChanged();
    void contentChanged();

private:
    Container *liveContainer() const;
    void subscribe();
    void showStep(const ReliefStep &step);
    void watchContent();
    template <class T>
    void showContent(const AsyncValue<T> &value);
    // The flow's controller when the flow stands at `kind` now; null otherwise.
    std::shared_ptr<ReliefFlowController> controllerAt(ReliefStep::Kind kind) const;

    Container *container_ = nullptr;
    std::weak_ptr<const void> containerAlive_;
    bool completed_ = false;
    double reliefIdValue_ = 0;
    std::optional<qint64> reliefId_ = 0;
    ReliefStep step_;
    Kind kind_ = Loading;
    Content content_ = ContentLoading;
    AssessmentRecord assessment_;
    PrescribedExerciseRecord prescribedExercise_;
    Subscription stepSubscription_;
    Subscription contentSubscription_;
};

// An answer's values object (assessment id → value) as the texts the flow sends: a text as it
// is, any other value as its JSON text. Nothing when it is no object.
std::optional<QMap<QString, QString>> reliefValuesOf(const rec::JsonValue &values);

} // namespace zuno::relief
