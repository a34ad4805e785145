/*
 * Feeds three list models, a content kind and a phase from the pregenerated workouts provider, and
 * opens a session by its id. Provider values go through apply, which fills the models before it
 * signals the kind and then the phase. open reads the provider again instead of using the models,
 * and checks the id against that state.
 */
#include "features/workout/presentation/workout_pregenerated/sessions_controller.h"

#include "features/workout/pregenerated/workout_pregenerated_controller.h"
#include "features/workout/presentation/workout_pregenerated/session_cards.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

#include <algorithm>

namespace zuno::workout {

namespace {
template <class Row>
void show(ListValueModel &model, const QList<Row> &rows)
{
    // Each row travels with its key, the field named by the row type's rowKey, so the model can
    // match old rows to new ones.
    model.apply(toQml(rows).toList(), detail::rowKeysOf(rows));
}

// Looks through all three sources, since a template may appear in just one of them, such as a
// single category.
bool lists(const WorkoutPregeneratedState &state, qint64 id)
{
    const auto has = [id](const QList<WorkoutTemplate> &list) {
        return std::any_of(list.begin(), list.end(), [id](const WorkoutTemplate &t) { return t.id == id; });
    };
    return has(state.recommendedWorkouts) || has(state.workouts) ||
           std::any_of(state.categoriesWithWorkouts.begin(), state.categoriesWithWorkouts.end(),
                       [&](const WorkoutCategory &c) { return has(c.workoutTemplates); });
}
} // namespace

SessionsController::SessionsController(QObject *parent)
    : PageController(parent), recommended_(detail::rolesOf<SessionCard>()),
      categories_(detail::rolesOf<SessionCategoryRow>()), workouts_(detail::rolesOf<SessionCard>())
{}

SessionsController::~SessionsController() = default;

void SessionsController::started()
{
    Container *c = context_.container();
    subscription_ = c->listen(
        workoutPregeneratedControllerProvider,
        [this](const AsyncValue<WorkoutPregeneratedState> &value) { apply(value); }, true);
}

void SessionsController::apply(const AsyncValue<WorkoutPregeneratedState> &value)
{
    // A reload shows the loading view until the new lists are there.
    const WorkoutPregeneratedState *state = value.valueOrNull();
    // The order matters: an error wins over loading, and loading wins over a value still held from
    // before.
    const PagePhase::Phase phase = value.hasError()                        ? PagePhase::Error
                                   : value.isLoading() || state == nullptr ? PagePhase::Loading
                                                                           : PagePhase::Content;
    // In Loading and Error the models and the kind keep their last contents; the phase tells the
    // page not to show them.
    if (phase == PagePhase::Content) {
        show(recommended_, sessionCards(state->recommendedWorkouts));
        show(categories_, sessionCategoryRows(state->categoriesWithWorkouts));
        show(workouts_, sessionCards(state->workouts));
        Kind kind = Recommended;
        switch (pregeneratedContentKind(*state)) {
        case PregeneratedContentKind::empty:
            kind = Empty;
            break;
        case PregeneratedContentKind::grid:
            kind = Grid;
            break;
        case PregeneratedContentKind::recommended:
            kind = Recommended;
            break;
        }
        if (kind != kind_) {
            kind_ = kind;
            Q_EMIT kindChanged();
        }
    }
    // Signalled last, so a page reacting to Content finds the new rows and kind in place.
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

void SessionsController::open(double templateId)
{
    Container *c = context_.container();
    // A tap is dropped while another route covers the page. Without a navigator there is no stack
    // to check, and the tap goes on.
    if (!c || (context_.navigator() && !context_.isOnTop()))
        return;
    qint64 id = 0;
    try {
        // QML passes numbers as double; one that cannot be converted to a whole id throws and the
        // tap is ignored.
        id = fromQml<qint64>(QVariant(templateId));
    } catch (const QmlArgumentError &) {
        return;
    }
    const auto value = c->read(workoutPregeneratedControllerProvider);
    const WorkoutPregeneratedState *state = value.hasError() ? nullptr : value.valueOrNull();
    // The id must be in the state read just now, so an id from a card that has since gone from the
    // lists opens nothing.
    if (state && lists(*state, id))
        openMiniWorkout(*c, id);
}

} // namespace zuno::workout
