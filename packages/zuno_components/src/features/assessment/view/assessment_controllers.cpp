/*
 * Connects the assessment views to the container's providers. Each controller resolves its page
 * context, listens to a provider for its current id or record, and turns what arrives into
 * properties and change signals. Setters and start-up both lead to subscribe, so the id or record
 * may be set before or after the context is there. Answers go the other way, through the input
 * provider's notifier, and an accepted one comes back as a success status in the view, which makes
 * the completion dialog due.
 */
#include "features/assessment/view/assessment_controllers.h"

#include "features/assessment/provider/assessment_clock.h"
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessments/provider/assessments_provider.h"
#include "qml/qml_value.h"
#include "services/assessments_repository_provider.h"

namespace zuno {

namespace {
// A JS number that is no exact id is no id (0), rather than one cut or converted out of range.
qint64 idFromQml(double id)
{
    // The exception ends here so that it doesn't leave a property setter called by QML.
    try {
        return fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        return 0;
    }
}
} // namespace

// ---- AssessmentPageController ----

AssessmentPageController::AssessmentPageController(QObject *parent) : QObject(parent) {}

AssessmentPageController::~AssessmentPageController() = default;

void AssessmentPageController::setAssessmentId(double id)
{
    const qint64 value = idFromQml(id);
    // The id starts at 0, so a first value that converts to 0 emits nothing; start or
    // componentComplete still subscribes with it.
    if (value == assessmentId_)
        return;
    assessmentId_ = value;
    Q_EMIT assessmentIdChanged();
    subscribe();
}

void AssessmentPageController::start(Container &container)
{
    context_.set(container, nullptr, 0);
    subscribe();
}

void AssessmentPageController::componentComplete()
{
    if (context_.resolve(this))
        subscribe();
}

void AssessmentPageController::subscribe()
{
    // Without a container the id is only kept, and the subscription is made once the context is
    // set.
    Container *c = context_.container();
    if (!c)
        return;
    subscription_ = c->listen(
        getAssessmentProvider(assessmentId_), [this](const AsyncValue<api::Assessment> &value) { apply(value); }, true);
}

void AssessmentPageController::apply(const AsyncValue<api::Assessment> &value)
{
    const PagePhase::Phase phase = PagePhase::of(value);
    const api::Assessment *record = value.valueOrNull();
    // A record counts only in the Content phase. In any other phase an empty AssessmentRecord
    // takes its place, even if the value still holds a record.
    const AssessmentRecord assessment =
        record && phase == PagePhase::Content ? AssessmentRecord(*record) : AssessmentRecord();
    // The assessment is set before the phase, so a view that appears on the Content phase already
    // finds its record and title.
    if (assessment != assessment_) {
        assessment_ = assessment;
        title_ = assessment.valid() ? assessment.label().toUpper() : QString();
        Q_EMIT assessmentChanged();
    }
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

// ---- AssessmentContentController ----

AssessmentContentController::AssessmentContentController(QObject *parent) : QObject(parent) {}

AssessmentContentController::~AssessmentContentController()
{
    // The scheduled callback captures this object, so a pending timer must not outlive it. The
    // handle is 0 when nothing is pending.
    if (clock_ && infoTimer_)
        clock_->cancel(infoTimer_);
}

void AssessmentContentController::setAssessment(const AssessmentRecord &assessment)
{
    if (assessment == assessment_)
        return;
    assessment_ = assessment;
    Q_EMIT assessmentChanged();
    // Before begin has run the assessment is only stored; begin then subscribes with the latest
    // one.
    if (started_)
        subscribe();
}

void AssessmentContentController::setHasCustomAction(bool value)
{
    if (value == hasCustomAction_)
        return;
    hasCustomAction_ = value;
    Q_EMIT hasCustomActionChanged();
}

QVariantList AssessmentContentController::question() const
{
    return toQml(view_.question).toList();
}

AssessmentContentController::Status AssessmentContentController::status() const
{
    switch (view_.status) {
    case FormSubmissionStatus::initial:
        return Status::Initial;
    case FormSubmissionStatus::inProgress:
        return Status::InProgress;
    case FormSubmissionStatus::success:
        return Status::Success;
    case FormSubmissionStatus::failure:
        return Status::Failure;
    }
    return Status::Initial;
}

void AssessmentContentController::start(Container &container, Navigator *navigator, int routeId)
{
    context_.set(container, navigator, routeId);
    begin();
}

void AssessmentContentController::componentComplete()
{
    if (context_.resolve(this))
        begin();
}

// Expects the context to be set. The subscription and the clock come before whenOnTop, because
// onTop needs the view's status, the record and the clock to decide what to open.
void AssessmentContentController::begin()
{
    started_ = true;
    Container *c = context_.container();
    clock_ = c->read(assessmentClockProvider);
    subscribe();
    context_.whenOnTop(this, [this] { onTop(); });
}

void AssessmentContentController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    // The old listener goes before the record changes, so no view of the former assessment can
    // arrive while the next one is set up.
    subscription_ = Subscription();
    record_.reset();
    if (!assessment_.valid()) {
        // None yet: nothing to answer.
        apply(AssessmentContentView{});
        return;
    }
    // This copy is the key for both the content provider and the input provider, so answers reach
    // the state that belongs to the assessment on screen.
    record_ = assessment_.record();
    subscription_ = c->listen(
        assessmentContentProvider(*record_), [this](const AssessmentContentView &view) { apply(view); }, true);
}

void AssessmentContentController::apply(const AssessmentContentView &view)
{
    if (view == view_)
        return;
    // Both comparisons need the former view, so they are made before it is overwritten. A step
    // from inProgress to success counts as accepted; a later view that is still success but has
    // another text does not.
    const bool accepted = view.status == FormSubmissionStatus::success && view_.status != view.status;
    const bool newInput = view.inputKey != view_.inputKey || view.inputControl != view_.inputControl;
    view_ = view;
    Q_EMIT viewChanged();
    if (newInput)
        Q_EMIT inputChanged();
    if (accepted)
        completeLater();
}

std::shared_ptr<AssessmentInput> AssessmentContentController::input()
{
    Container *c = context_.container();
    if (!c || !record_)
        return nullptr;
    // Read anew on each call, so after a change of assessment the answer goes to the input of the
    // current record and not to a kept pointer.
    return c->read(assessmentInputProvider(*record_).notifier());
}

void AssessmentContentController::addAnswer(const QString &value)
{
    if (const auto in = input())
        in->addAnswer(value);
}

void AssessmentContentController::confirm()
{
    const auto in = input();
    if (!in)
        return;
    if (hasCustomAction_) {
        Q_EMIT customAction(AssessmentAnswer(in->state().mapValues()));
        return;
    }
    // The check uses the input's present state rather than the last view received, and a confirm
    // that isn't offered does nothing.
    if (confirmOffered(in->state()))
        in->confirmAnswer();
}

bool AssessmentContentController::showInfo()
{
    Navigator *navigator = context_.navigator();
    return navigator && record_ && context_.container() && showAssessmentInfo(*navigator, context_.routeId(), *record_);
}

void AssessmentContentController::onTop()
{
    // This can run more than once. The completion check is repeated each time, while
    // infoScheduled_ lets the sheet be scheduled only once.
    showCompleteIfDue();
    if (infoScheduled_ || !clock_)
        return;
    infoScheduled_ = true;
    // The sheet opens only if the page is still the top route then (showAssessmentInfo checks).
    infoTimer_ = clock_->schedule(kAssessmentInfoDelay, [this] {
        // The timer has fired, so its handle is cleared and the destructor has nothing left to
        // cancel.
        infoTimer_ = 0;
        showInfo();
    });
}

// The queued call has this object as its context, so Qt drops it if the controller is destroyed
// first. The conditions are checked when it runs, not when it is queued.
void AssessmentContentController::completeLater()
{
    // Not from inside the change that told of the acceptance.
    QMetaObject::invokeMethod(
        this, [this] { showCompleteIfDue(); }, Qt::QueuedConnection);
}

void AssessmentContentController::showCompleteIfDue()
{
    if (hasCustomAction_ || completeShown_ || view_.status != FormSubmissionStatus::success || !record_ ||
        !context_.container())
        return;
    Navigator *navigator = context_.navigator();
    // The flag takes the result of the attempt. If a sheet covers the page, it stays false and the
    // next onTop tries again; once it is true, no second dialog opens.
    completeShown_ = navigator && showAssessmentComplete(*navigator, context_.routeId(), *record_);
}

// ---- NextAssessmentController ----

NextAssessmentController::NextAssessmentController(QObject *parent) : QObject(parent) {}

NextAssessmentController::~NextAssessmentController() = default;

void NextAssessmentController::setAssessmentId(double id)
{
    const qint64 value = idFromQml(id);
    // This id starts at -1, so even a 0 from idFromQml counts as a change.
    if (value == assessmentId_)
        return;
    assessmentId_ = value;
    Q_EMIT assessmentIdChanged();
    if (started_)
        subscribe();
}

void NextAssessmentController::start(Container &container, Navigator *navigator, int routeId)
{
    context_.set(container, navigator, routeId);
    started_ = true;
    subscribe();
}

void NextAssessmentController::componentComplete()
{
    if (!context_.resolve(this))
        return;
    started_ = true;
    subscribe();
}

void NextAssessmentController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    subscription_ = c->listen(
        nextAssessmentIdProvider(assessmentId_),
        [this](const std::optional<qint64> &next) {
            // Only having a next id or not is visible to QML. A change from 5 to 7 updates next_
            // silently, while a change from 5 to none emits the signal.
            const bool was = available();
            next_ = next;
            if (was != available())
                Q_EMIT availableChanged();
        },
        true);
}

void NextAssessmentController::continueToNext()
{
    Container *c = context_.container();
    if (!c)
        return;
    // The provider is asked again at the press instead of using next_. With no next id, nothing is
    // counted and the dialog stays.
    if (const auto nextId = c->read(nextAssessmentIdProvider(assessmentId_)))
        continueToNextAssessment(*c, *nextId);
}

void NextAssessmentController::seeAll()
{
    if (Navigator *navigator = context_.navigator())
        seeAllAssessments(*navigator);
}

} // namespace zuno
