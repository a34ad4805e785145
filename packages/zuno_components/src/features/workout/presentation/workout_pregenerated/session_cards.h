#pragma once

#include "features/workout/data/workout_category.h"
#include "features/workout/data/workout_template.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// A ready-made session as its card draws it. `accessibleName` is the one name a screen reader
// says for the whole card: title, duration and description, each once.
struct SessionCard
{
    qint64 templateId = 0;
    QString name;
    QString imageUrl;
    QString durationText; // "20 min"
    QString description;
    QString accessibleName;

    bool operator==(const SessionCard &) const = default;

    static const auto &fields()
    {
        using Self = SessionCard;
        static const auto f = std::tuple{
            ZUNO_FIELD("templateId", templateId, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("imageUrl", imageUrl, rec::required),
            ZUNO_FIELD("durationText", durationText, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("accessibleName", accessibleName, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionCard";
    static constexpr std::string_view rowKey = "templateId";
};

// A category row: its name and its sessions, side by side.
struct SessionCategoryRow
{
    QString name;
    QList<SessionCard> sessions;

    bool operator==(const SessionCategoryRow &) const = default;

    static const auto &fields()
    {
        using Self = SessionCategoryRow;
        static const auto f = std::tuple{
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("sessions", sessions, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionCategoryRow";
    static constexpr std::string_view rowKey = "name";
};

SessionCard sessionCard(const WorkoutTemplate &workout);
QList<SessionCard> sessionCards(const QList<WorkoutTemplate> &workouts);
QList<SessionCategoryRow> sessionCategoryRows(const QList<WorkoutCategory> &categories);

} // namespace zuno::workout
