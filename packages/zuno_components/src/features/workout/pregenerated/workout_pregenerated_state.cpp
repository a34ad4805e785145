/*
 * Turns the host's JSON into categories, fills them with templates and picks the page's form from
 * the finished state. The functions keep nothing between calls and work only on their arguments. A
 * malformed category is reported by throwing, so one bad element fails the whole read instead of
 * being skipped.
 */
#include "features/workout/pregenerated/workout_pregenerated_state.h"

#include "records/codecs.h"

#include <algorithm>

namespace zuno::workout {

PregeneratedContentKind pregeneratedContentKind(const WorkoutPregeneratedState &state)
{
    if (state.recommendedWorkouts.isEmpty() && state.categoriesWithWorkouts.isEmpty() && state.workouts.isEmpty())
        return PregeneratedContentKind::empty;
    // Tested before the recommended form, so a state with both recommended templates and a full
    // list shows the grid.
    if (!state.workouts.isEmpty())
        return PregeneratedContentKind::grid;
    return PregeneratedContentKind::recommended;
}

QList<WorkoutCategory> matchCategories(const QList<WorkoutCategory> &categories,
                                       const QList<WorkoutTemplate> &templates)
{
    QList<WorkoutCategory> out;
    for (const WorkoutCategory &category : categories) {
        QList<WorkoutTemplate> matched;
        for (const WorkoutTemplate &t : templates) {
            // Tags [a, b] hit a category with [b, c] through b; any_of gives a single yes or no,
            // so two shared tags still add the template once.
            const bool hit = std::any_of(t.tags.begin(), t.tags.end(),
                                         [&](const QString &tag) { return category.tags.contains(tag); });
            if (hit)
                matched.push_back(t);
        }
        if (!matched.isEmpty())
            out.push_back(WorkoutCategory{category.name, category.tags, matched});
    }
    return out;
}

QList<WorkoutCategory> readConfiguredCategories(const std::optional<rec::JsonValue> &configured)
{
    QList<WorkoutCategory> out;
    if (!configured)
        return out;
    const rec::Json &workoutCategories = rec::jsonOf(*configured);
    // A JSON null counts as no configuration; an object or a text goes on to the throw below.
    if (workoutCategories.is_null())
        return out;
    if (!workoutCategories.is_array())
        throw rec::JsonReadError({}, "workout categories: expected an array");
    for (const rec::Json &element : workoutCategories) {
        if (!element.is_object())
            throw rec::JsonReadError({}, "workout category: expected an object");
        out.push_back(rec::fromJson<WorkoutCategory>(element));
    }
    return out;
}

} // namespace zuno::workout
