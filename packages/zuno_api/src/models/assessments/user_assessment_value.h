/*
 * Defines an answer already stored for a user and its table of JSON keys: the ids are required,
 * the three values may be null.
 */
#pragma once

#include "records/record.h"

#include <QString>

#include <optional>

namespace zuno::api {

// A value the user has already given. Only `assessmentId` is acted on (it marks the assessment
// answered); the rest is carried.
struct UserAssessmentValue
{
    qint64 id = 0;
    // Text, unlike the numeric zunoUserId beside it; the two are separate keys and both must be
    // present.
    QString userId;
    qint64 zunoUserId = 0;
    qint64 partnerId = 0;
    qint64 assessmentId = 0;
    // The table checks each of the three values alone, so all may be empty at once. An empty
    // optional is not equal to an optional holding "", so a null stays distinct from an empty
    // text.
    std::optional<QString> value;
    std::optional<QString> leftValue;
    std::optional<QString> rightValue;

    bool operator==(const UserAssessmentValue &) const = default;

    static const auto &fields()
    {
        using Self = UserAssessmentValue;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("user_id", userId, rec::required),
            ZUNO_FIELD("zuno_user_id", zunoUserId, rec::required),
            ZUNO_FIELD("partner_id", partnerId, rec::required),
            ZUNO_FIELD("assessment_id", assessmentId, rec::required),
            ZUNO_FIELD("value", value, rec::nullable),
            ZUNO_FIELD("left_value", leftValue, rec::nullable),
            ZUNO_FIELD("right_value", rightValue, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "UserAssessmentValue";
};

} // namespace zuno::api
