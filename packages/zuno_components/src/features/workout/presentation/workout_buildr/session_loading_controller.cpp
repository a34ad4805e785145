/*
 * Maps the generated workout's async value to a stage and swaps the page for the overview when the
 * stage is Ready. Two paths lead to showOverviewIfDue: a queued call from apply and the on-top
 * callback set in started. Whichever first finds all conditions met does the replacement, and
 * replaced_ stops the other.
 */
#include "features/workout/presentation/workout_buildr/session_loading_controller.h"

#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_routes.h"
#include "services/exit_sdk.h"

namespace zuno::workout {

SessionLoadingController::SessionLoadingController(QObject *parent) : PageController(parent) {}

SessionLoadingController::~SessionLoadingController() = default;

void SessionLoadingController::started()
{
    Container *c = context_.container();
    // Taken once at the start and used later by goBack: index 0 means there is no page below, so
    // going back then leaves the SDK.
    if (Navigator *navigator = context_.navigator())
        couldPop_ = navigator->indexOfRoute(context_.routeId()) > 0;
    subscription_ = c->listen(
        buildrSessionLoadingControllerProvider, [this](const AsyncValue<Workout> &value) { apply(value); }, true);
    context_.whenOnTop(this, [this] { showOverviewIfDue(); });
}

void SessionLoadingController::apply(const AsyncValue<Workout> &value)
{
    const Stage stage = value.hasError()                                      ? Failed
                        : value.status() == AsyncValue<Workout>::Status::data ? Ready
                                                                              : Building;
    // A further value in the same stage emits nothing and queues no second showOverviewIfDue.
    if (stage == stage_)
        return;
    stage_ = stage;
    Q_EMIT stageChanged();
    if (stage_ == Ready)
        // Told from inside the container's change: the stack changes from the event loop.
        QMetaObject::invokeMethod(this, &SessionLoadingController::showOverviewIfDue, Qt::QueuedConnection);
}

void SessionLoadingController::showOverviewIfDue()
{
    Navigator *navigator = context_.navigator();
    if (replaced_ || stage_ != Ready || !context_.container() || !navigator || !context_.isOnTop())
        return;
    // Set before the navigator is called, so a nested or later call returns at the check above.
    replaced_ = true;
    navigator->pushReplacement(SessionDetailsPage::route()); // the overview's result is not awaited
}

void SessionLoadingController::goBack()
{
    Container *c = context_.container();
    if (!c || stage_ != Failed)
        return;
    if (!couldPop_)
        exitSDK(*c);
    else if (Navigator *navigator = context_.navigator())
        navigator->closeRoute(context_.routeId());
}

} // namespace zuno::workout
