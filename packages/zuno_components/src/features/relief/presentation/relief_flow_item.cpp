/*
 * Feeds the flow page from two chained subscriptions. The first follows reliefStepProvider and
 * ends in showStep(), which stores the step and has watchContent() subscribe to the assessment or
 * exercise it names; that one ends in showContent(). User actions go the other way: controllerAt()
 * checks the flow's present step and hands out the controller, whose new state comes back through
 * the first subscription. Nothing is watched until attach() has supplied a container, and later
 * uses of it go through liveContainer().
 */
#include "features/relief/presentation/relief_flow_item.h"

#include "features/prescriptions/provider/prescriptions_providers.h"
#include "features/relief/domain/relief_assessment.h"
#include "qml/holder_scope.h"
#include "qml/qml_value.h"
#include "records/json.h"
#include "services/exit_sdk.h"

namespace zuno::relief {

namespace {
// A separate mapping, since QML sees ReliefFlowItem::Kind and not the domain enum; a new step kind
// needs a case here or it shows as Error.
ReliefFlowItem::Kind kindOf(ReliefStep::Kind kind)
{
    switch (kind) {
    case ReliefStep::Kind::loading:
        return ReliefFlowItem::Loading;
    case ReliefStep::Kind::error:
        return ReliefFlowItem::Error;
    case ReliefStep::Kind::success:
        return ReliefFlowItem::Success;
    case ReliefStep::Kind::assessment:
        return ReliefFlowItem::Assessment;
    case ReliefStep::Kind::prescription:
        return ReliefFlowItem::Prescription;
    case ReliefStep::Kind::infographic:
        return ReliefFlowItem::Infographic;
    }
    return ReliefFlowItem::Error;
}
} // namespace

std::optional<QMap<QString, QString>> reliefValuesOf(const rec::JsonValue &values)
{
    const rec::Json &json = rec::jsonOf(values);
    if (!json.is_object())
        return std::nullopt;
    QMap<QString, QString> out;
    // dump() would put quotes around a string, so strings are taken as they are: "yes" stays yes,
    // while 7 becomes "7" and true becomes "true".
    for (const auto &[key, value] : json.items())
        out.insert(QString::fromStdString(key),
                   QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump()));
    return out;
}

ReliefFlowItem::ReliefFlowItem(QObject *parent) : QObject(parent) {}

ReliefFlowItem::~ReliefFlowItem() = default;

void ReliefFlowItem::setReliefId(double id)
{
    if (id == reliefIdValue_)
        return;
    reliefIdValue_ = id;
    // A JS number that is no exact id is refused rather than cut or converted out of range.
    try {
        reliefId_ = fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        // An empty id makes subscribe() show the error step and controllerAt() return null.
        reliefId_.reset();
    }
    Q_EMIT reliefIdChanged();
    // Before attach() there is nothing to subscribe to; the stored id is picked up then.
    if (container_)
        subscribe();
}

// QML calls this once the initial properties are set, so the first subscription already uses the
// bound reliefId. Without a container the item shows the error step.
void ReliefFlowItem::componentComplete()
{
    completed_ = true;
    if (Container *c = containerFor(this))
        attach(*c);
    else
        showStep({ReliefStep::Kind::error});
}

void ReliefFlowItem::attach(Container &container)
{
    container_ = &container;
    containerAlive_ = container.lifetime();
    subscribe();
}

// Every use of the stored pointer after attach() must come through here. The lifetime token is
// tested before the pointer is dereferenced, as a container that is gone cannot be asked whether
// it is being destroyed.
Container *ReliefFlowItem::liveContainer() const
{
    // The engine's items may outlive the module's container.
    if (!container_ || containerAlive_.expired() || container_->destroying())
        return nullptr;
    return container_;
}

void ReliefFlowItem::subscribe()
{
    Container *c = liveContainer();
    if (!c)
        return;
    if (!reliefId_) {
        // Closed first, so that the flow of the earlier id can no longer replace the error step.
        stepSubscription_.close();
        showStep({ReliefStep::Kind::error});
        return;
    }
    // The previous subscription closes only after the new one exists.
    Subscription previous = std::move(stepSubscription_);
    // With the old subscription still open, an autoDispose holder that both of them use is never
    // left without a listener in between.
    stepSubscription_ = c->listen(
        reliefStepProvider(*reliefId_), [this](const ReliefStep &step) { showStep(step); }, true);
}

void ReliefFlowItem::showStep(const ReliefStep &step)
{
    // The node is left out: the same assessment at a new node keeps its content subscription, yet
    // still counts as changed and emits stepChanged.
    const bool sameContent = step.kind == step_.kind && step.id == step_.id;
    const bool changed = step != step_ || kindOf(step.kind) != kind_;
    // Stored before watchContent(), which reads step_ to choose what to watch.
    step_ = step;
    kind_ = kindOf(step.kind);
    // Steps without content hold no subscription, so this runs for them each time; watchContent()
    // then emits only if there is something to clear.
    if (!sameContent || !contentSubscription_.active())
        watchContent();
    if (changed)
        Q_EMIT stepChanged();
}

void ReliefFlowItem::watchContent()
{
    // Held until the function returns, so the old content's subscription ends after the new one is
    // made, or simply ends on a step without content.
    Subscription previous = std::move(contentSubscription_);
    Container *c = liveContainer();
    if (c && step_.kind == ReliefStep::Kind::assessment) {
        contentSubscription_ = c->listen(
            reliefAssessmentProvider(step_.id),
            [this](const AsyncValue<api::Assessment> &value) { showContent(value); }, true);
    } else if (c && step_.kind == ReliefStep::Kind::prescription) {
        contentSubscription_ = c->listen(
            getPrescribedExerciseProvider(step_.id),
            [this](const AsyncValue<api::PrescribedExercise> &value) { showContent(value); }, true);
    } else if (content_ != ContentLoading || assessment_.valid() || prescribedExercise_.valid()) {
        // Only steps without content, or a lost container, are reset here. Between two content
        // steps, showContent() replaces the old records.
        content_ = ContentLoading;
        assessment_ = AssessmentRecord();
        prescribedExercise_ = PrescribedExerciseRecord();
        Q_EMIT contentChanged();
    }
}

// Shared by both content types. It builds the complete new content first and compares it with what
// is shown, so a repeated equal value emits no signal.
template <class T>
void ReliefFlowItem::showContent(const AsyncValue<T> &value)
{
    // A refresh keeps showing the content it had; an error shows the error screen.
    const Content content = value.hasError() ? ContentFailed : value.valueOrNull() ? ContentReady : ContentLoading;
    // Both start empty, so showing an assessment also clears the exercise of an earlier step, and
    // the other way round.
    AssessmentRecord assessment;
    PrescribedExerciseRecord exercise;
    if constexpr (std::is_same_v<T, api::Assessment>) {
        if (content == ContentReady)
            assessment = AssessmentRecord(*value.valueOrNull());
    } else if (content == ContentReady) {
        exercise = PrescribedExerciseRecord(*value.valueOrNull());
    }
    if (content == content_ && assessment == assessment_ && exercise == prescribedExercise_)
        return;
    content_ = content;
    assessment_ = std::move(assessment);
    prescribedExercise_ = std::move(exercise);
    Q_EMIT contentChanged();
}

std::shared_ptr<ReliefFlowController> ReliefFlowItem::controllerAt(ReliefStep::Kind kind) const
{
    Container *c = liveContainer();
    if (!c || !reliefId_)
        return nullptr;
    // The holder's state now, not the last one reported: a second tap in the same turn finds
    // the flow loading already.
    const auto flow = reliefFlowControllerProvider(*reliefId_);
    // exists() is asked first, so a flow that is not held is not read merely to answer a tap.
    if (!c->exists(flow) || reliefStepOf(c->read(flow)).kind != kind)
        return nullptr;
    return c->read(flow.notifier());
}

void ReliefFlowItem::answer(const AssessmentAnswer &answer)
{
    // An invalid answer, or values that are no JSON object, stop here, and the flow stays on its
    // step.
    const auto values = answer.valid() ? reliefValuesOf(answer.values()) : std::nullopt;
    if (!values)
        return;
    if (auto controller = controllerAt(ReliefStep::Kind::assessment))
        controller->fetchNextPage(*values);
}

void ReliefFlowItem::exerciseFinished()
{
    if (auto controller = controllerAt(ReliefStep::Kind::prescription))
        controller->fetchNextPage();
}

void ReliefFlowItem::continueFlow()
{
    if (auto controller = controllerAt(ReliefStep::Kind::infographic))
        controller->fetchNextPage();
}

void ReliefFlowItem::tryAnotherMove()
{
    // Only a finished flow restarts. Its steps have no node, so fetchNextPage() would end in the
    // error state here.
    if (auto controller = controllerAt(ReliefStep::Kind::success))
        controller->restart();
}

void ReliefFlowItem::leaveForNow()
{
    if (Container *c = liveContainer())
        exitSDK(*c);
}

} // namespace zuno::relief
