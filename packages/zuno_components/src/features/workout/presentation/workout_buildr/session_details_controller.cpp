/*
 * Shows the generated workout and handles the presses on its page. started() subscribes to the
 * overview holder, and apply() turns each value into one kept SessionOverview, read by the text
 * properties, and the rows of the blocks model. Both actions first ask actsNow(); showExercise()
 * then looks up the exercise in the kept overview, so it matches what the page was last given.
 */
#include "features/workout/presentation/workout_buildr/session_details_controller.h"

#include "features/workout/provider/session_builder_actions.h"
#include "features/workout/provider/workout_routes.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

namespace zuno::workout {

SessionDetailsController::SessionDetailsController(QObject *parent)
    : PageController(parent), blocks_(detail::rolesOf<OverviewBlock>())
{}

SessionDetailsController::~SessionDetailsController() = default;

void SessionDetailsController::started()
{
    Container *c = context_.container();
    subscription_ = c->listen(
        sessionOverviewProvider, [this](const AsyncValue<SessionOverview> &value) { apply(value); }, true);
}

void SessionDetailsController::apply(const AsyncValue<SessionOverview> &value)
{
    const PagePhase::Phase phase = PagePhase::of(value);
    const SessionOverview *overview = value.valueOrNull();
    // In any phase but Content an empty overview takes over, so the texts and blocks of an earlier
    // workout do not linger.
    const SessionOverview shown = phase == PagePhase::Content && overview ? *overview : SessionOverview{};
    if (shown != overview_) {
        overview_ = shown;
        blocks_.apply(toQml(overview_.blocks).toList(), detail::rowKeysOf(overview_.blocks));
        Q_EMIT overviewChanged();
    }
    // Signalled after the overview, so a page that reacts to Content finds the texts and blocks
    // already in place.
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

bool SessionDetailsController::actsNow() const
{
    return context_.container() && phase_ == PagePhase::Content && (!context_.navigator() || context_.isOnTop());
}

void SessionDetailsController::showExercise(int block, int exercise)
{
    // Positions count from 0: with 3 blocks, 2 is the last one accepted and 3 is refused, because
    // at() needs an index in range.
    if (!actsNow() || block < 0 || block >= overview_.blocks.size())
        return;
    const auto &exercises = overview_.blocks.at(block).exercises;
    if (exercise < 0 || exercise >= exercises.size())
        return;
    if (Navigator *navigator = context_.navigator())
        navigator->push(exerciseVideoDialogRoute(exercises.at(exercise).name, exercises.at(exercise).videoUrl));
}

void SessionDetailsController::startSession()
{
    if (actsNow())
        startWorkoutSession(*context_.container());
}

} // namespace zuno::workout
