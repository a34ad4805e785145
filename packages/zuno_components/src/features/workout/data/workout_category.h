#pragma once

#include "features/workout/data/workout_template.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// A named group of templates, selected by tags. The host's categories carry only "name" and
// "tags"; the templates are filled in where the categories are shown.
struct WorkoutCategory
{
    QString name;
    QList<QString> tags;
    QList<WorkoutTemplate> workoutTemplates;

    bool operator==(const WorkoutCategory &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutCategory;
        static const auto f = std::tuple{
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("tags", tags, rec::defaultsTo(QList<QString>())),
            ZUNO_FIELD("workout_templates", workoutTemplates, rec::defaultsTo(QList<WorkoutTemplate>())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutCategory";
};

} // namespace zuno::workout
