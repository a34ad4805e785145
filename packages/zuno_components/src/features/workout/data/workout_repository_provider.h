#pragma once

#include "features/workout/data/workout_repository.h"
#include "state/state.h"

#include <memory>

namespace zuno::workout {

// One repository for the life of the module.
inline const auto workoutRepositoryProvider = Provider<std::shared_ptr<IWorkoutRepository>>::keepAlive(
    "workoutRepositoryProvider",
    [](Ref ref) -> std::shared_ptr<IWorkoutRepository> { return std::make_shared<WorkoutRepository>(std::move(ref)); });

} // namespace zuno::workout
