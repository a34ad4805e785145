/*
 * Describes a generated workout: an id and times of its own around a nested body that holds the
 * blocks and their exercises. The workout requests read their replies through its field table,
 * which ties the members to JSON keys.
 */
#pragma once

#include "features/workout/data/workout_template_body.h"
#include "records/record.h"

#include <QDateTime>

namespace zuno::workout {

// A workout the server generated for this user.
struct Workout
{
    qint64 id = 0;
    WorkoutTemplateBody workoutTemplateBody;
    qint64 partnerId = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const Workout &) const = default;

    static const auto &fields()
    {
        using Self = Workout;
        // Static because fields() returns a reference to it; built on the first call and reused.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("workout_template_body", workoutTemplateBody, rec::required),
            ZUNO_FIELD("partner_id", partnerId, rec::required),
            ZUNO_FIELD("created_at", createdAt, rec::required),
            ZUNO_FIELD("updated_at", updatedAt, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Workout";
};

} // namespace zuno::workout
