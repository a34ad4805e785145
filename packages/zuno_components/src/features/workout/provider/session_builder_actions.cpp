/*
 * Starts a workout generation or a workout session by updating the holders involved and then
 * pushing the matching page.
 */
#include "features/workout/provider/session_builder_actions.h"

#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/selected_workout_id.h"
#include "persistence/usage_data.h"

namespace zuno::workout {

void buildSession(Container &container)
{
    if (!container.read(validWorkoutBuildrProvider))
        return;
    // Both holders are invalidated before the page opens: the generation prefers a selected
    // template over the answers, and an earlier workout must not be shown again.
    container.invalidate(selectedWorkoutIdProvider);
    container.invalidate(buildrSessionLoadingControllerProvider);
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(SessionLoadingPage::route());
}

void startWorkoutSession(Container &container)
{
    container.read(usageDataManagerProvider.notifier())->incrementWorkoutsStarted();
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(SessionExercisesPage::route());
}

} // namespace zuno::workout
