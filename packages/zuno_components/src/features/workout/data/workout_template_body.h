/*
 * Describes what a generated workout contains: texts and a length for display, and the list of
 * blocks, which in turn hold the exercises. Reading a Workout descends through this record, then
 * its blocks, then their exercises, with a field table at each level.
 */
#pragma once

#include "features/workout/data/workout_block.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// The content of a generated workout.
struct WorkoutTemplateBody
{
    QString workoutName;
    QList<WorkoutBlock> workoutBlocks;
    qint64 workoutDuration = 0; // minutes
    QString workoutModality;    // shown as "Focus"
    QString workoutDescription;
    QString workoutAreaOfBody; // shown as "Body Area"
    // Texts, in contrast to a template's equipmentNeeded, which holds numbers; the fallback is an
    // empty list.
    QList<QString> requiredEquipmentLabels;

    // Compares in depth: the blocks and their exercises count too, in list order.
    bool operator==(const WorkoutTemplateBody &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutTemplateBody;
        static const auto f = std::tuple{
            ZUNO_FIELD("workout_name", workoutName, rec::required),
            ZUNO_FIELD("workout_blocks", workoutBlocks, rec::required),
            ZUNO_FIELD("workout_duration", workoutDuration, rec::required),
            ZUNO_FIELD("workout_modality", workoutModality, rec::required),
            ZUNO_FIELD("workout_description", workoutDescription, rec::required),
            ZUNO_FIELD("workout_area_of_body", workoutAreaOfBody, rec::required),
            ZUNO_FIELD("required_equipment_labels", requiredEquipmentLabels, rec::defaultsTo(QList<QString>())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutTemplateBody";
};

} // namespace zuno::workout
