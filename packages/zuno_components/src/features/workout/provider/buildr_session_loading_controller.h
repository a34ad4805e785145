#pragma once

#include "features/workout/data/workout.h"
#include "features/workout/provider/session_builder_rules.h"
#include "state/state.h"

#include <chrono>

namespace zuno::workout {

// The pause before the generation request, while the loading page says "building your session".
inline constexpr std::chrono::milliseconds kBuildrSessionPause{2000};

// Generates the workout: from the selected template when there is one, else from the builder's
// answers. A new generation starts by invalidating the holder.
class BuildrSessionLoadingController : public AsyncNotifier<Workout>
{
public:
    QCoro::Task<Workout> build() override;
};

inline const auto buildrSessionLoadingControllerProvider =
    AsyncNotifierProvider<BuildrSessionLoadingController>::autoDispose("buildrSessionLoadingControllerProvider");

// The overview's exercise count (repetitions not applied); 0 while loading or failed.
inline const auto totalWorkoutExercisesCountProvider =
    Provider<qint64>::autoDispose("totalWorkoutExercisesCountProvider", [](Ref ref) -> qint64 {
        const auto generated = ref.watch(buildrSessionLoadingControllerProvider);
        return generated.status() == AsyncValue<Workout>::Status::data
                   ? totalWorkoutExercisesCount(generated.requireValue())
                   : 0;
    });

} // namespace zuno::workout
