/*
 * Describes a ready-made session and maps it to its JSON keys. The record is filled in two ways:
 * server replies go through the field table, and items handed back by QML go through
 * workoutTemplateFromQml, which looks the members up by their C++ names. A member added here needs
 * handling in both.
 */
#pragma once

#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// A ready-made workout that the server generates on demand by its `id`.
struct WorkoutTemplate
{
    qint64 id = 0;
    QString name;
    qint64 numExercises = 0;
    QString linkToImage;
    QString modality;
    qint64 duration = 0; // minutes
    QString areaOfBody;
    QList<qint64> equipmentNeeded;
    // Compared exactly with a category's tags, so a template without tags lands in no category.
    QList<QString> tags;
    QString description;

    bool operator==(const WorkoutTemplate &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutTemplate;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("num_exercises", numExercises, rec::required),
            ZUNO_FIELD("link_to_image", linkToImage, rec::defaultsTo(QString())),
            ZUNO_FIELD("modality", modality, rec::required),
            ZUNO_FIELD("duration", duration, rec::required),
            ZUNO_FIELD("area_of_body", areaOfBody, rec::defaultsTo(QString())),
            ZUNO_FIELD("equipment_needed", equipmentNeeded, rec::defaultsTo(QList<qint64>())),
            ZUNO_FIELD("tags", tags, rec::defaultsTo(QList<QString>())),
            ZUNO_FIELD("description", description, rec::defaultsTo(QString())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutTemplate";
};

} // namespace zuno::workout
