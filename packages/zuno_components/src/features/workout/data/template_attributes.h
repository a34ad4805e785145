#pragma once

#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// The values the server offers for the builder's questions. Its keys start with a capital.
struct TemplateAttributes
{
    QList<QString> modality;
    QList<qint64> duration; // minutes
    QList<QString> areaOfBody;

    bool operator==(const TemplateAttributes &) const = default;

    static const auto &fields()
    {
        using Self = TemplateAttributes;
        static const auto f = std::tuple{
            ZUNO_FIELD("Modality", modality, rec::required),
            ZUNO_FIELD("Duration", duration, rec::required),
            ZUNO_FIELD("Area_of_body", areaOfBody, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "TemplateAttributes";
};

} // namespace zuno::workout
