/*
 * Defines one answer option and its table of JSON keys. Assessment holds a list of these, so an
 * option that cannot be read affects the assessment around it.
 */
#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::api {

// One answer the user can choose: `description` is shown, `value` is submitted.
struct AvailableAssessmentValue
{
    qint64 id = 0;
    QString description;
    qint64 assessmentId = 0;
    // Kept as text, like the values in UserAssessmentValue, so no number is parsed here.
    QString value;
    // Empty when the key is missing; the other four keys are required.
    QString assessmentValueImage;

    bool operator==(const AvailableAssessmentValue &) const = default;

    static const auto &fields()
    {
        using Self = AvailableAssessmentValue;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("assessment_id", assessmentId, rec::required),
            ZUNO_FIELD("value", value, rec::required),
            ZUNO_FIELD("assessment_value_image", assessmentValueImage, rec::defaultsTo(QString())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AvailableAssessmentValue";
};

} // namespace zuno::api
