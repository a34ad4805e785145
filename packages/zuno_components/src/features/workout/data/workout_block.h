#pragma once

#include "features/workout/data/workout_exercise.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// A phase of a workout: a named group of exercises played `numberOfRepetitions` times. Block
// names identify blocks inside a workout.
struct WorkoutBlock
{
    QList<WorkoutExercise> workoutExercises;
    QString blockName;
    qint64 numberOfRepetitions = 0;
    QString blockDescription;

    bool operator==(const WorkoutBlock &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutBlock;
        static const auto f = std::tuple{
            ZUNO_FIELD("exercises", workoutExercises, rec::defaultsTo(QList<WorkoutExercise>())),
            ZUNO_FIELD("block_name", blockName, rec::required),
            ZUNO_FIELD("number_of_repetitions", numberOfRepetitions, rec::required),
            ZUNO_FIELD("block_description", blockDescription, rec::defaultsTo(QString())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutBlock";
};

} // namespace zuno::workout
