/*
 * Defines the assessment record and the table that ties its members to JSON keys. Each table entry
 * joins a key, a member and a rule: required, a default, nullable, or not on the wire. A new
 * member therefore needs its own entry besides the declaration, or the table will not cover it.
 */
#pragma once

#include "models/assessments/assessment_type.h"
#include "models/assessments/available_assessment_value.h"
#include "records/record.h"

#include <QList>
#include <QString>

#include <optional>

namespace zuno::api {

// One assessment as the server describes it. `hasUserData` (the current user has answered it)
// never crosses the wire; only the repository sets it, through copyWith.
struct Assessment
{
    qint64 id = 0;
    qint64 partnerId = 0;
    QString label;
    QString assessmentThumbnail;
    QString assessmentVideo;
    // Dropdown is just the start value of a record built in code; on the wire the type is
    // required.
    AssessmentType assessmentType = AssessmentType::dropdown;
    // The optional ids keep "none" apart from an id of 0.
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentCategoryId;
    QList<QString> cues;
    QString description;
    QList<AvailableAssessmentValue> availableAssessmentValues;
    bool isBilateral = false;
    bool hasUserData = false;
    QString assessmentQuestion;
    QString answeringDirections;
    // A missing key also gives 0, so a 0 here does not prove that the server sent an order.
    qint64 subAssessmentOrder = 0;
    std::optional<qint64> primaryAssessmentId;

    // Compares hasUserData as well, so two records with the same server data differ once one of
    // them is marked as answered.
    bool operator==(const Assessment &) const = default;

    // The one copy operation: every field kept, a new `hasUserData`.
    Assessment copyWith(bool newHasUserData) const
    {
        // The change is made on a copy, so the source record keeps its flag. Copying is cheap
        // because Qt strings and lists share their data until one side is modified.
        Assessment copy = *this;
        copy.hasUserData = newHasUserData;
        return copy;
    }

    static const auto &fields()
    {
        using Self = Assessment;
        // Built once, on the first call, and kept until the program ends, so the returned
        // reference stays valid. The language makes this first initialization thread-safe.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("partner_id", partnerId, rec::required),
            ZUNO_FIELD("label", label, rec::required),
            ZUNO_FIELD("assessment_thumbnail", assessmentThumbnail, rec::defaultsTo(QString())),
            ZUNO_FIELD("assessment_video", assessmentVideo, rec::defaultsTo(QString())),
            ZUNO_FIELD("assessment_type", assessmentType, rec::required),
            ZUNO_FIELD("assessment_series_id", assessmentSeriesId, rec::nullable),
            ZUNO_FIELD("assessment_category_id", assessmentCategoryId, rec::nullable),
            ZUNO_FIELD("cues", cues, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("available_assessment_values", availableAssessmentValues, rec::required),
            ZUNO_FIELD("is_bilateral", isBilateral, rec::required),
            ZUNO_FIELD("", hasUserData, rec::notOnWire),
            ZUNO_FIELD("assessment_question", assessmentQuestion, rec::defaultsTo(QString())),
            ZUNO_FIELD("answering_directions", answeringDirections, rec::defaultsTo(QString())),
            ZUNO_FIELD("sub_assessment_order", subAssessmentOrder, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("primary_assessment_id", primaryAssessmentId, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Assessment";
};

} // namespace zuno::api
