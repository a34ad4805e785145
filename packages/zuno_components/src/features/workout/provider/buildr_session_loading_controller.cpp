/*
 * Gathers the builder's answers as request parameters, waits out the pause, then asks the
 * repository for a workout: by id when a template is selected, otherwise from the parameters. The
 * answers are taken before the pause, because their holder is invalidated after it and before the
 * request goes out.
 */
#include "features/workout/provider/buildr_session_loading_controller.h"

#include "features/workout/data/workout_repository_provider.h"
#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/workout_clock.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"

#include <algorithm>

namespace zuno::workout {

QCoro::Task<Workout> BuildrSessionLoadingController::build()
{
    const Ref r = ref();
    const std::optional<qint64> workoutId = r.watch(selectedWorkoutIdProvider);
    const auto input = r.read(buildrSessionInputControllerProvider.notifier());
    QueryItems parameters = input->selected();
    const QueryItems equipment = input->selectedEquipment();
    const QString userId = r.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const bool hasUser =
        std::any_of(parameters.cbegin(), parameters.cend(), [](const auto &p) { return p.first == "user_id"; });
    // A user_id already among the selected parameters is kept as it is, so the key is not added
    // twice.
    if (!hasUser)
        parameters.append({QStringLiteral("user_id"), userId});
    // Equipment goes last, after the user id.
    parameters.append(equipment);
    const auto repository = r.watch(workoutRepositoryProvider);

    co_await waitFor(r, kBuildrSessionPause);

    // The builder shows fresh, unanswered questions next time.
    r.invalidate(buildrSessionInputControllerProvider);
    r.invalidate(validWorkoutBuildrProvider);
    if (!workoutId)
        co_return co_await repository->getWorkoutFromAttributes(parameters);
    co_return co_await repository->getWorkout(userId, *workoutId);
}

} // namespace zuno::workout
