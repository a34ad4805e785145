#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::workout {

// One selectable answer of a session-builder question. Made on the device; written, never read.
struct QuestionAnswer
{
    qint64 id = 0; // the answer's number in its question; an equipment answer uses the equipment id
    qint64 questionId = 0;
    QString description; // shown on the answer's button
    QString value;       // sent to the server
    bool selected = false;

    bool operator==(const QuestionAnswer &) const = default;

    static const auto &fields()
    {
        using Self = QuestionAnswer;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("question_id", questionId, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("value", value, rec::required),
            ZUNO_FIELD("selected", selected, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "QuestionAnswer";
};

} // namespace zuno::workout
