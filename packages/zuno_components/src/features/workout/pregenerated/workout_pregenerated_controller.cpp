/*
 * Builds the sessions page's state from the configuration and two repository requests, and opens a
 * chosen session. build() watches its inputs before its first co_await, then waits for the two
 * lists in turn; an exception from either request ends the build without a state.
 * openMiniWorkout() does not use that state and works through the container alone.
 */
#include "features/workout/pregenerated/workout_pregenerated_controller.h"

#include "features/workout/data/workout_repository_provider.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"

namespace zuno::workout {

QCoro::Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build()
{
    const Ref r = ref();
    // Read before the first wait, so that a bad category fails the build at once.
    const QList<WorkoutCategory> categories =
        readConfiguredCategories(r.watch(moduleKeysManagerProvider.select(&ModuleKeys::workoutCategories)));
    const QString userId = r.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const std::shared_ptr<IWorkoutRepository> repository = r.watch(workoutRepositoryProvider);

    WorkoutPregeneratedState state;
    state.recommendedWorkouts = co_await repository->getPregeneratedWorkouts(userId, QStringLiteral("recommended"));
    state.workouts = co_await repository->getPregeneratedWorkouts(userId, std::nullopt);
    // pregeneratedContentKind() picks the grid whenever `workouts` is not empty, so a full list
    // left here would hide the category rows.
    if (!categories.isEmpty()) {
        state.categoriesWithWorkouts = matchCategories(categories, state.workouts);
        state.workouts.clear();
    }
    co_return state;
}

void openMiniWorkout(Container &container, qint64 templateId)
{
    // Set before the push, so that the id is in place when the loading page opens.
    container.read(selectedWorkoutIdProvider.notifier())->set(templateId);
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(SessionLoadingPage::route()); // the item does not wait for the page's result
}

} // namespace zuno::workout
