#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::api {

// One written instruction line of a prescribed exercise (the workout cue is another record).
struct ExerciseCue
{
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;

    bool operator==(const ExerciseCue &) const = default;

    static const auto &fields()
    {
        using Self = ExerciseCue;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("exercise_id", exerciseId, rec::required),
            ZUNO_FIELD("label", label, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ExerciseCue";
};

} // namespace zuno::api
