/*
 * Follows the session provider and reduces each state to a screen kind plus the serial that the
 * session's notifier reports. The listener and the first read in started both end in show, which
 * keeps the pair and signals changes. The kind also decides whether the back key is handled here.
 */
#include "features/workout/presentation/workout_exercise/session_exercises_controller.h"

#include "features/workout/provider/session_actions.h"

namespace zuno::workout {

SessionExercisesController::Kind sessionScreenKind(const WorkoutSessionState &state)
{
    if (state.get<workout::ShowPhase>())
        return SessionExercisesController::ShowPhase;
    if (state.get<workout::ComingUp>())
        return SessionExercisesController::ComingUp;
    if (state.get<workout::ShowExercise>())
        return SessionExercisesController::ShowExercise;
    // A state that is none of the three kinds above counts as complete.
    return SessionExercisesController::SessionComplete;
}

SessionExercisesController::SessionExercisesController(QObject *parent) : PageController(parent) {}

SessionExercisesController::~SessionExercisesController() = default;

bool SessionExercisesController::handlesBack() const
{
    return kind_ != Loading && kind_ != Error;
}

void SessionExercisesController::started()
{
    Container *c = context_.container();
    subscription_ = c->listen(workoutSessionControllerProvider, [this](const WorkoutSessionState &state) {
        Container *live = context_.container();
        if (live)
            show(sessionScreenKind(state), live->read(workoutSessionControllerProvider.notifier())->serial());
    });
    // The first read can throw; the page then shows Error with serial 0.
    try {
        const WorkoutSessionState state = c->read(workoutSessionControllerProvider);
        show(sessionScreenKind(state), c->read(workoutSessionControllerProvider.notifier())->serial());
    } catch (...) {
        // A workout without a move to play, or none at all: the error screen.
        show(Error, 0);
    }
}

void SessionExercisesController::show(Kind kind, qint64 serial)
{
    // Both parts count: going from ShowPhase with serial 1 to ShowPhase with serial 2 still
    // signals, which lets the page make a new screen.
    if (kind == kind_ && serial == serial_)
        return;
    kind_ = kind;
    serial_ = serial;
    Q_EMIT screenChanged();
}

void SessionExercisesController::systemBack()
{
    // Ignored in Loading and Error, where no session screen is on show.
    if (Container *c = context_.container(); c && handlesBack())
        sessionSystemBack(*c, serial_);
}

} // namespace zuno::workout
