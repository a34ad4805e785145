#pragma once

#include "features/workout/data/workout_category.h"
#include "features/workout/data/workout_template.h"
#include "records/json_value.h"
#include "records/record.h"

#include <QList>

namespace zuno::workout {

// What the sessions page lists: the recommended templates, the configured categories that
// matched something, and, only when no category is configured, every template.
struct WorkoutPregeneratedState
{
    QList<WorkoutTemplate> recommendedWorkouts;
    QList<WorkoutCategory> categoriesWithWorkouts;
    QList<WorkoutTemplate> workouts;

    bool operator==(const WorkoutPregeneratedState &) const = default;

    struct Changes
    {
        std::optional<QList<WorkoutTemplate>> recommendedWorkouts;
        std::optional<QList<WorkoutCategory>> categoriesWithWorkouts;
        std::optional<QList<WorkoutTemplate>> workouts;
    };
    WorkoutPregeneratedState copyWith(const Changes &changes) const
    {
        return {changes.recommendedWorkouts.value_or(recommendedWorkouts),
                changes.categoriesWithWorkouts.value_or(categoriesWithWorkouts), changes.workouts.value_or(workouts)};
    }

    static const auto &fields()
    {
        using Self = WorkoutPregeneratedState;
        static const auto f = std::tuple{
            ZUNO_FIELD("recommendedWorkouts", recommendedWorkouts, rec::required),
            ZUNO_FIELD("categoriesWithWorkouts", categoriesWithWorkouts, rec::required),
            ZUNO_FIELD("workouts", workouts, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutPregeneratedState";
};

// Which of its three forms the sessions page shows for a state.
enum class PregeneratedContentKind {
    empty,       // nothing at all: "You don’t have any sessions yet!"
    grid,        // every template (no category configured)
    recommended, // the recommended list, then the category rows
};

PregeneratedContentKind pregeneratedContentKind(const WorkoutPregeneratedState &state);

// The configured categories that match at least one template, in the configuration's order, each
// holding (in `templates`' order) every template with a tag equal, exactly, to one of its tags.
// A template may fall into several categories; the categories' own templates are replaced.
QList<WorkoutCategory> matchCategories(const QList<WorkoutCategory> &categories,
                                       const QList<WorkoutTemplate> &templates);

// Reads the host's "workout_categories" (none: no category); each element must be an object that
// reads as a WorkoutCategory, else this fails.
QList<WorkoutCategory> readConfiguredCategories(const std::optional<rec::JsonValue> &workoutCategories);

} // namespace zuno::workout
