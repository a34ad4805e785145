#pragma once

#include "features/workout/data/question_answer.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// One question of the session builder. Made on the device; written, never read.
struct WorkoutQuestion
{
    qint64 id = 0; // 0 to 3, also its position
    QString question;
    QList<QuestionAnswer> answers;
    bool expanded = false;
    bool multipleChoice = false;
    QString type;            // the tile's title: "Time", "Equipment", "Body Area" or "Focus"
    QString icon;            // asset path
    QString answersSelected; // descriptions of the selected answers, one per line

    bool operator==(const WorkoutQuestion &) const = default;

    static const auto &fields()
    {
        using Self = WorkoutQuestion;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("question", question, rec::required),
            ZUNO_FIELD("answers", answers, rec::required),
            ZUNO_FIELD("expanded", expanded, rec::required),
            ZUNO_FIELD("multiple_choice", multipleChoice, rec::required),
            ZUNO_FIELD("type", type, rec::required),
            ZUNO_FIELD("icon", icon, rec::required),
            ZUNO_FIELD("answers_selected", answersSelected, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "WorkoutQuestion";
};

} // namespace zuno::workout
