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

// The form of the sessions page for the controller's data: "empty", "grid" or "recommended";
// empty text while there is no data.
QString pregeneratedContentKindText(const AsyncValue<WorkoutPregeneratedState> &state);

inline const auto pregeneratedContentKindProvider =
    Provider<QString>::autoDispose("pregeneratedContentKindProvider", [](Ref ref) {
        return pregeneratedContentKindText(ref.watch(workoutPregeneratedControllerProvider));
    });

// The template of the item being built; it has a value only inside the scope each item of the
// sessions page gives it.
inline const auto currentMiniWorkoutProvider = Provider<WorkoutTemplate>::scoped("currentMiniWorkoutProvider");

// What tapping a ready-made session does: the template becomes the one to generate, and the
// session loading page is pushed above the sessions page.
void openMiniWorkout(Container &container, qint64 templateId);

} // namespace zuno::workout
