/*
 * Pins down how the assessment records are read from JSON and written back. JSON fixtures are
 * altered one key at a time and passed to expectReadCases, which ties each change to an exact
 * error text; the other checks read with rec::fromJson, look at the fields, then compare the
 * output of rec::toJson. Together they fix which keys may be absent, which may be null, the order
 * of written keys and the one field that stays out of the JSON.
 */
#include "models/assessments/assessment.h"
#include "models/assessments/assessments_dimensions.h"
#include "models/assessments/user_assessment_value.h"

#include "support/read_cases.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;
using zuno::test::expectReadCases;
using zuno::test::keysOf;

namespace {

// The base for the Assessment tests: each key the record writes is present, so a case can remove
// or spoil exactly one. The second available value leaves out its image and "unknown" belongs to
// no field, so plain reads also cover both.
Json assessmentJson()
{
    return Json::parse(R"({
        "id": 7, "partner_id": 2, "label": "Deep squat",
        "assessment_thumbnail": "https://x/t.jpg", "assessment_video": "https://x/v.mp4",
        "assessment_type": "Drop-down", "assessment_series_id": 101, "assessment_category_id": 1,
        "cues": ["Feet apart", "Arms up"], "description": "Squat as deep as you can",
        "available_assessment_values": [
            {"id": 1, "description": "Full depth", "assessment_id": 7, "value": "3", "assessment_value_image": "https://x/1.jpg"},
            {"id": 2, "description": "Half", "assessment_id": 7, "value": "2"}
        ],
        "is_bilateral": true, "assessment_question": "How deep?", "answering_directions": "Pick one",
        "sub_assessment_order": 2, "primary_assessment_id": 5, "unknown": {"ignored": true}
    })");
}

TEST(AssessmentModelsTest, AssessmentReaderRules)
{
    // A case holds a JSON pointer, the value put there (std::nullopt removes the key) and the
    // expected error, empty when the read must succeed. Numbers are strict: 14.0 is whole but
    // stored as floating point, so it is refused as an integer. Type texts must match to the
    // letter, so a changed capital, a missing hyphen or one trailing space fails. Pointer indexes
    // turn into brackets in the error: /available_assessment_values/1/value is reported as
    // available_assessment_values[1].value.
    expectReadCases<api::Assessment>(
        assessmentJson(),
        {
            {"/id", 14.0, R"("id": expected an integer, got 14.0)"},
            {"/id", "7", R"("id": expected an integer, got a string)"},
            {"/partner_id", std::nullopt, R"("partner_id": is missing)"},
            {"/label", nullptr, R"("label": expected a value, got null)"},
            {"/assessment_type", "drop-down", R"("assessment_type": unknown value "drop-down")"},
            {"/assessment_type", "Drop down", R"("assessment_type": unknown value "Drop down")"},
            {"/assessment_type", "Video Slider", R"("assessment_type": unknown value "Video Slider")"},
            {"/assessment_type", "Multiple choice", R"("assessment_type": unknown value "Multiple choice")"},
            {"/assessment_type", "Discrete slider ", R"("assessment_type": unknown value "Discrete slider ")"},
            {"/assessment_type", std::nullopt, R"("assessment_type": is missing)"},
            {"/assessment_type", nullptr, R"("assessment_type": expected a value, got null)"},
            {"/assessment_type", 0, R"("assessment_type": expected a string, got 0)"},
            {"/is_bilateral", std::nullopt, R"("is_bilateral": is missing)"},
            {"/is_bilateral", "true", R"("is_bilateral": expected a boolean, got a string)"},
            {"/cues", Json::array({"a", 3}), R"("cues[1]": expected a string, got 3)"},
            {"/cues", Json::array(), ""},
            {"/cues", nullptr, R"("cues": expected a value, got null)"},
            {"/description", std::nullopt, R"("description": is missing)"},
            {"/available_assessment_values/1/value", std::nullopt,
             R"("available_assessment_values[1].value": is missing)"},
            {"/available_assessment_values/0/assessment_id", 7.5,
             R"("available_assessment_values[0].assessment_id": expected an integer, got 7.5)"},
            {"/available_assessment_values", Json::object(),
             R"("available_assessment_values": expected an array, got an object)"},
            {"/assessment_series_id", "101", R"("assessment_series_id": expected an integer, got a string)"},
            {"/sub_assessment_order", 1.0, R"("sub_assessment_order": expected an integer, got 1.0)"},
            {"/assessment_thumbnail", 5, R"("assessment_thumbnail": expected a string, got 5)"},
            {"/primary_assessment_id", nullptr, ""},
        });
}

TEST(AssessmentModelsTest, TypeTextsMapBothWays)
{
    // Capitals and hyphens differ from text to text, so the spellings are listed in full rather
    // than derived from the member names.
    const std::vector<std::pair<const char *, api::AssessmentType>> texts = {
        {"Drop-down", api::AssessmentType::dropdown},
        {"Video-Slider", api::AssessmentType::videoSlider},
        {"Multiple Choice", api::AssessmentType::multipleChoice},
        {"Discrete slider", api::AssessmentType::discreteSlider},
    };
    for (const auto &[text, type] : texts) {
        Json json = assessmentJson();
        json["assessment_type"] = text;
        const auto assessment = rec::fromJson<api::Assessment>(json);
        EXPECT_EQ(assessment.assessmentType, type) << text;
        // Writing the value just read checks the reverse mapping; reading alone would not notice a
        // wrong text on output.
        EXPECT_EQ(rec::toJson(assessment)["assessment_type"], text);
    }
}

TEST(AssessmentModelsTest, OptionalKeysReadTheirDefaultsAndAreWrittenWithThem)
{
    Json json = assessmentJson();
    // These keys are removed in one go, so the read below succeeds only if none of them is
    // required.
    for (const char *key :
         {"assessment_thumbnail", "assessment_video", "assessment_question", "answering_directions",
          "sub_assessment_order", "primary_assessment_id", "assessment_series_id", "assessment_category_id"})
        json.erase(key);
    json["available_assessment_values"][0].erase("assessment_value_image");
    const auto assessment = rec::fromJson<api::Assessment>(json);
    // QString compares a null and an empty string as equal, so these checks accept either; the
    // written form below settles that the output is "".
    EXPECT_EQ(assessment.assessmentThumbnail, QString());
    EXPECT_EQ(assessment.assessmentVideo, QString());
    EXPECT_EQ(assessment.assessmentQuestion, QString());
    EXPECT_EQ(assessment.answeringDirections, QString());
    EXPECT_EQ(assessment.subAssessmentOrder, 0);
    // The ids are optional in the type itself, so absence stays apart from an id of 0, unlike the
    // order above, which falls back to 0.
    EXPECT_EQ(assessment.primaryAssessmentId, std::nullopt);
    EXPECT_EQ(assessment.assessmentSeriesId, std::nullopt);
    EXPECT_EQ(assessment.assessmentCategoryId, std::nullopt);
    EXPECT_EQ(assessment.availableAssessmentValues[0].assessmentValueImage, QString());
    EXPECT_FALSE(assessment.hasUserData);

    const Json written = rec::toJson(assessment);
    for (const char *key : {"assessment_thumbnail", "assessment_video", "assessment_question", "answering_directions"})
        EXPECT_EQ(written[key], "") << key << " is written as \"\", not null";
    EXPECT_EQ(written["sub_assessment_order"], 0);
    for (const char *key : {"primary_assessment_id", "assessment_series_id", "assessment_category_id"})
        EXPECT_TRUE(written[key].is_null()) << key;
}

TEST(AssessmentModelsTest, WriterOrderAndRoundTrip)
{
    const auto assessment = rec::fromJson<api::Assessment>(assessmentJson());
    const Json written = rec::toJson(assessment);
    // Order counts because vectors are compared. The fixture has 17 keys and 16 come out:
    // "unknown" is dropped on reading.
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{
                                   "id", "partner_id", "label", "assessment_thumbnail", "assessment_video",
                                   "assessment_type", "assessment_series_id", "assessment_category_id", "cues",
                                   "description", "available_assessment_values", "is_bilateral", "assessment_question",
                                   "answering_directions", "sub_assessment_order", "primary_assessment_id"}))
        << "hasUserData is never written";
    // The second value came without an image, yet its key is written, since optional keys go out
    // with their default.
    EXPECT_EQ(keysOf(written["available_assessment_values"][1]),
              (std::vector<std::string>{"id", "description", "assessment_id", "value", "assessment_value_image"}));
    // Equality holds although the second image was absent at first and is now "".
    EXPECT_EQ(rec::fromJson<api::Assessment>(written), assessment);
    EXPECT_EQ(assessment.cues, (QList<QString>{QStringLiteral("Feet apart"), QStringLiteral("Arms up")}));
    EXPECT_EQ(assessment.availableAssessmentValues[1].value, QStringLiteral("2"));
}

TEST(AssessmentModelsTest, MarkingMakesReadingsUnequalAndKeepsEveryOtherField)
{
    const auto first = rec::fromJson<api::Assessment>(assessmentJson());
    const auto second = rec::fromJson<api::Assessment>(assessmentJson());
    EXPECT_EQ(first, second);
    const auto marked = second.copyWith(true);
    EXPECT_TRUE(marked.hasUserData);
    EXPECT_NE(first, marked);
    // Clearing the flag gives back an equal record, which shows that marking changed no other
    // compared field.
    EXPECT_EQ(marked.copyWith(false), first);
    // The two records differ in memory but write the same JSON; of the two output forms, only the
    // variant carries the flag.
    EXPECT_FALSE(rec::toJson(marked).contains("hasUserData"));
    EXPECT_EQ(rec::toJson(marked), rec::toJson(first));
    EXPECT_TRUE(rec::toVariant(marked).toMap().value(QStringLiteral("hasUserData")).toBool());
}

TEST(AssessmentModelsTest, UserValueKeepsNullsAndSides)
{
    const Json json = Json::parse(R"({"id": 3, "user_id": "u-1", "zuno_user_id": 99, "partner_id": 2,
        "assessment_id": 7, "value": null, "left_value": "2", "right_value": "3"})");
    const auto value = rec::fromJson<api::UserAssessmentValue>(json);
    EXPECT_EQ(value.value, std::nullopt);
    EXPECT_EQ(value.leftValue, QStringLiteral("2"));
    EXPECT_EQ(value.rightValue, QStringLiteral("3"));
    // The null must come back as a key holding null, not vanish, or the two objects would differ.
    EXPECT_EQ(rec::toJson(value), json) << "written back unchanged, in the same key order";

    // "value" may be missing as well as null. The sides are text: "2" is read, the number 2 is
    // refused.
    expectReadCases<api::UserAssessmentValue>(json,
                                              {
                                                  {"/value", std::nullopt, ""},
                                                  {"/user_id", 5, R"("user_id": expected a string, got 5)"},
                                                  {"/zuno_user_id", std::nullopt, R"("zuno_user_id": is missing)"},
                                                  {"/left_value", 2, R"("left_value": expected a string, got 2)"},
                                              });
}

TEST(AssessmentModelsTest, SeriesCategoriesAndDimensions)
{
    const Json serie = Json::parse(R"({"id": 101, "name": "Lower body", "order": 2, "description": "d",
        "thumbnail_url": "https://x/s.jpg"})");
    // "order" may be absent but "thumbnail_url" may not, unlike an assessment's own thumbnail,
    // which is optional.
    expectReadCases<api::AssessmentSerie>(serie, {
                                                     {"/order", std::nullopt, ""},
                                                     {"/thumbnail_url", std::nullopt, R"("thumbnail_url": is missing)"},
                                                     {"/name", nullptr, R"("name": expected a value, got null)"},
                                                 });
    // The case above shows only that the read succeeds; this one checks the value it falls back
    // to.
    Json withoutOrder = serie;
    withoutOrder.erase("order");
    EXPECT_EQ(rec::fromJson<api::AssessmentSerie>(withoutOrder).order, 0);

    Json dimensions = Json::object();
    dimensions["assessment_series"] = Json::array({serie});
    // The second category has no "order" and an empty series list, to set two rules apart: the
    // order falls back to 0, while the list may be empty but not missing.
    dimensions["assessment_categories"] =
        Json::array({Json{{"id", 1}, {"name", "Mobility"}, {"order", 1}, {"assessment_series", Json::array({serie})}},
                     Json{{"id", 3}, {"name", "Quick"}, {"assessment_series", Json::array()}}});
    // Errors carry the full path through nested records, here category 0, then series 0, then the
    // missing key.
    expectReadCases<api::AssessmentsDimensions>(
        dimensions, {
                        {"/assessment_categories/1/assessment_series", std::nullopt,
                         R"("assessment_categories[1].assessment_series": is missing)"},
                        {"/assessment_categories/0/assessment_series/0/thumbnail_url", std::nullopt,
                         R"("assessment_categories[0].assessment_series[0].thumbnail_url": is missing)"},
                        {"/assessment_series", std::nullopt, R"("assessment_series": is missing)"},
                        {"/assessment_categories", Json::array(), ""},
                    });
    const auto read = rec::fromJson<api::AssessmentsDimensions>(dimensions);
    EXPECT_EQ(read.assessmentCategories[1].order, 0);
    EXPECT_TRUE(read.assessmentCategories[1].assessmentSeries.isEmpty());
    EXPECT_EQ(keysOf(rec::toJson(read.assessmentCategories[0])),
              (std::vector<std::string>{"id", "name", "order", "assessment_series"}));
    EXPECT_EQ(keysOf(rec::toJson(read.assessmentSeries[0])),
              (std::vector<std::string>{"id", "name", "order", "description", "thumbnail_url"}));
    // The second category gains an "order" of 0 when written, and still equals the first reading,
    // where the default was already 0.
    EXPECT_EQ(rec::fromJson<api::AssessmentsDimensions>(rec::toJson(read)), read);
}

} // namespace
