#pragma once

#include "records/record.h"

#include <QDateTime>
#include <QString>

namespace zuno::workout {

// One coaching cue of an exercise inside a workout (the prescription cue is another record).
struct ExerciseCue
{
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const ExerciseCue &) const = default;

    static const auto &fields()
    {
        using Self = ExerciseCue;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("exercise_id", exerciseId, rec::required),
            ZUNO_FIELD("label", label, rec::required),
            ZUNO_FIELD("created_at", createdAt, rec::required),
            ZUNO_FIELD("updated_at", updatedAt, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ExerciseCue";
};

} // namespace zuno::workout
