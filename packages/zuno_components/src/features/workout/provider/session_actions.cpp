/*
 * Moves a workout session between its screens: forward, back, asking to leave and closing. Each
 * public function first asks onShow() for the controller with the caller's serial, so a late tap
 * or timer from a replaced screen changes nothing. The kind of the current state then picks the
 * transition on WorkoutSession or the pages to pop from the navigator. Moves off an exercise stop
 * its count-down first, since the end of a count-down itself calls sessionForward().
 */
#include "features/workout/provider/session_actions.h"

#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/workout_routes.h"
#include "features/workout/provider/workout_session_controller.h"
#include "navigation/navigator_provider.h"
#include "services/exit_sdk.h"

#include <QPointer>

namespace zuno::workout {

namespace {

// The controller when the screen with this serial is the one on show.
std::shared_ptr<WorkoutSessionController> onShow(Container &container, qint64 serial)
{
    // Looked up only when it already exists, so that a late call does not create a session
    // controller.
    if (!container.exists(workoutSessionControllerProvider))
        return nullptr;
    auto controller = container.read(workoutSessionControllerProvider.notifier());
    return controller && controller->serial() == serial ? controller : nullptr;
}

// The session page closes itself: only while it is the top route.
void closeSessionPage(Container &container)
{
    Navigator *navigator = container.read(navigatorProvider);
    // The top is compared first so that a page opened above the session is not popped in its
    // place.
    if (navigator && navigator->top() == SessionExercisesPage::route())
        navigator->pop();
}

void stopCountdown(Container &container, qint64 serial)
{
    if (container.exists(sessionCountdownProvider(serial)))
        container.read(sessionCountdownProvider(serial).notifier())->stop();
}

QCoro::Task<void> askToLeave(Container &container, qint64 serial)
{
    Navigator *navigator = container.read(navigatorProvider);
    if (!navigator)
        co_return;
    // The dialog can outlast the container and the navigator, and the session may move on
    // meanwhile. All three are checked after the wait, the container first, because onShow() reads
    // from it.
    const std::weak_ptr<const void> alive = container.lifetime();
    QPointer<Navigator> guard = navigator;
    const QVariant answer = co_await navigator->push(sessionLeaveDialogRoute());
    if (alive.expired() || !guard || !onShow(container, serial))
        co_return;
    // Here "confirm" means stay and resumes the count-down; "cancel" pops the session page.
    if (answer == QVariant(QStringLiteral("confirm"))) {
        if (container.exists(sessionCountdownProvider(serial)))
            container.read(sessionCountdownProvider(serial).notifier())->start();
    } else if (answer == QVariant(QStringLiteral("cancel"))) {
        closeSessionPage(container);
    }
    // Closed by its own control: the exercise stays stopped until play is pressed.
}

} // namespace

void sessionForward(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller)
        return;
    WorkoutSession &session = controller->session();
    const WorkoutSessionState &state = controller->state();
    // One transition per call: with else-if, a phase moves to its pause and not straight on to the
    // exercise. The completion state matches no branch.
    if (state.get<ShowPhase>()) {
        session.showComingUp();
    } else if (state.get<ComingUp>()) {
        session.showExercise();
    } else if (state.get<ShowExercise>()) {
        stopCountdown(container, serial);
        if (session.movesToGo() != 0)
            session.setNextExercise();
        else
            session.showSuccess();
    }
}

void sessionBack(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller)
        return;
    WorkoutSession &session = controller->session();
    const WorkoutSessionState &state = controller->state();
    if (const ShowPhase *phase = state.get<ShowPhase>()) {
        // Block 1 has nothing before it, so back leaves the session without asking; from block 2
        // on it returns to the previous exercise.
        if (phase->currentBlock == 1)
            closeSessionPage(container);
        else
            session.setPreviousExercise();
    } else if (const ComingUp *pause = state.get<ComingUp>()) {
        // A pause before move 1 returns to the phase screen; before move 3, say, to the previous
        // exercise.
        if (pause->currentNumberExercise == 1)
            session.showPhase();
        else
            session.setPreviousExercise();
    }
}

void sessionPreviousExercise(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller)
        return;
    const ShowExercise *exercise = controller->state().get<ShowExercise>();
    if (!exercise || exercise->currentNumberExercise == 1)
        return;
    stopCountdown(container, serial);
    controller->session().setPreviousExercise();
}

void sessionAskToLeave(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller || !controller->state().get<ShowExercise>())
        return;
    stopCountdown(container, serial);
    askToLeave(container, serial);
}

void sessionSystemBack(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller)
        return;
    if (controller->state().get<SessionComplete>()) {
        sessionClose(container, serial);
        return;
    }
    // Stopped, a phase or pause does not move on under the dialog: its answer still counts.
    stopCountdown(container, serial);
    askToLeave(container, serial);
}

void sessionClose(Container &container, qint64 serial)
{
    const auto controller = onShow(container, serial);
    if (!controller || !controller->state().get<SessionComplete>())
        return;
    Navigator *navigator = container.read(navigatorProvider);
    if (!navigator || navigator->top() != SessionExercisesPage::route())
        return;
    // With the overview as the module's first page nothing would be left: leave the module.
    if (navigator->depth() < 3) {
        exitSDK(container);
        return;
    }
    // Two pops remove the session page and the overview: at depth 3 one page is left, at depth 2
    // none would be, hence the exit above.
    navigator->pop();
    navigator->pop();
}

} // namespace zuno::workout
