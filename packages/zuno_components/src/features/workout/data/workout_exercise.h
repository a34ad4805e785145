#pragma once

#include "features/workout/data/exercise_data.h"
#include "records/record.h"

#include <QString>

#include <optional>

namespace zuno::workout {

struct JsonStringToInt; // features/workout/data/json_string_to_int.h

// One exercise as placed in a block. `blockName` is filled by the session player with the name
// of the block that holds it.
struct WorkoutExercise
{
    qint64 reps = 0;
    qint64 rest = 0;
    qint64 sets = 0;
    qint64 duration = 0; // seconds of work
    bool isAmrap = false;
    bool isTimed = false;
    // 12, 12.9 and "12" are all read as 12, and "abc" as 0. It is written as text, so an id that
    // came as the number 12 leaves as "12".
    qint64 exerciseId = 0;
    QString exerciseType;
    ExerciseData exerciseData;
    std::optional<QString> blockName;

    // Includes blockName, so an exercise that has been given its block's name differs from the
    // same exercise without one.
    bool operator==(const WorkoutExercise &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutExercise;
        static const auto f = std::tuple{
            ZUNO_FIELD("reps", reps, rec::required),
            ZUNO_FIELD("rest", rest, rec::required),
            ZUNO_FIELD("sets", sets, rec::required),
            ZUNO_FIELD("duration", duration, rec::required),
            ZUNO_FIELD("is_amrap", isAmrap, rec::required),
            ZUNO_FIELD("is_timed", isTimed, rec::required),
            ZUNO_FIELD("exercise_id", exerciseId, rec::required, rec::codecOf<JsonStringToInt>),
            ZUNO_FIELD("exercise_type", exerciseType, rec::required),
            ZUNO_FIELD("exercise_data", exerciseData, rec::required),
            ZUNO_FIELD("block_name", blockName, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutExercise";
};

} // namespace zuno::workout
