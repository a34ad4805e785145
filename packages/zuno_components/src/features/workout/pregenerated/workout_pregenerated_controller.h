#pragma once

#include "features/workout/pregenerated/workout_pregenerated_state.h"
#include "state/state.h"

#include <QCoroTask>

namespace zuno::workout {

// Lists the ready-made sessions: the recommended templates, then every template (one request
// after the other), grouped into the configured categories. A new user id or new categories
// recompute it.
class WorkoutPregeneratedController : public AsyncNotifier<WorkoutPregeneratedState>
{
public:
    QCoro::Task<WorkoutPregeneratedState> build() override;
};

inline const auto workoutPregeneratedControllerProvider =
    AsyncNotifierProvider<WorkoutPregeneratedController>::autoDispose("workoutPregeneratedControllerProvider");

// What tapping a ready-made session does: the template becomes the one to generate, and the
// session loading page is pushed above the sessions page.
void openMiniWorkout(Container &container, qint64 templateId);

} // namespace zuno::workout
