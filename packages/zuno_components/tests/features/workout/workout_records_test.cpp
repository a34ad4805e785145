/*
 * Checks how the workout records are read from JSON and written back. Small builders give one
 * complete, valid document, and most tests change one spot of it and look at the value or the
 * error text that follows. The reader tests settle which keys are required, which may be null or
 * absent, and how an exercise id is converted. The writer tests fix names and order of the keys,
 * and the round trips show that equality, hash and instants survive.
 */
#include "features/workout/data/template_attributes.h"
#include "features/workout/data/workout.h"
#include "features/workout/data/workout_category.h"
#include "features/workout/data/workout_question.h"
#include "util/value_hash.h"

#include "support/read_cases.h"

#include "features/workout/data/json_string_to_int.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::workout;
using rec::Json;
using zuno::test::expectReadCases;
using zuno::test::keysOf;

namespace {

// The two times are written differently on purpose: one in UTC without a fraction, one with
// milliseconds and a +02:00 offset. The round-trip test works out the expected instants from
// exactly these texts.
Json cueJson(qint64 id, const char *label)
{
    return Json{{"id", id},
                {"exercise_id", 42},
                {"label", label},
                {"created_at", "2024-05-01T10:00:00Z"},
                {"updated_at", "2024-05-02T08:30:00.250+02:00"}};
}

// The exercise id is text here while the id inside the exercise data is a number, as the two are
// read by different rules. There is no "block_name" key, so the writer test can show what becomes
// of an absent one.
Json exerciseJson()
{
    return Json{
        {"reps", 10},
        {"rest", 15},
        {"sets", 3},
        {"duration", 40},
        {"is_amrap", false},
        {"is_timed", true},
        {"exercise_id", "42"},
        {"exercise_type", "main"},
        {"exercise_data", Json{{"id", 42},
                               {"name", "Squat"},
                               {"is_bilateral", false},
                               {"tags", Json::array({"legs"})},
                               {"recommended_duration", 40},
                               {"exercise_video_url", "https://x/v.mp4"},
                               {"exercise_image_url", "https://x/i.jpg"},
                               {"exercise_equipment", Json::array({Json{{"id", 1}, {"label", "Mat"}}})},
                               {"exercise_cues", Json::array({cueJson(1, "Chest up"), cueJson(2, "Knees out")})},
                               {"exercise_audio_cue_url", "https://x/cue.mp3"},
                               {"exercise_audio_name_url", "https://x/name.mp3"}}}};
}

// One block with one exercise that has two cues, so the paths used below, such as
// blocks/0/exercises/0 and exercise_cues/1, all exist. Changing the nesting means changing those
// paths too.
Json workoutJson()
{
    return Json{{"id", 9},
                {"workout_template_body",
                 Json{{"workout_name", "Legs"},
                      {"workout_blocks", Json::array({Json{{"exercises", Json::array({exerciseJson()})},
                                                           {"block_name", "Warm up"},
                                                           {"number_of_repetitions", 2},
                                                           {"block_description", "Easy"}}})},
                      {"workout_duration", 20},
                      {"workout_modality", "Strength"},
                      {"workout_description", "d"},
                      {"workout_area_of_body", "Lower body"},
                      {"required_equipment_labels", Json::array({"Mat"})}}},
                {"partner_id", 2},
                {"created_at", "2024-05-01T10:00:00.000Z"},
                {"updated_at", "2024-05-01T10:05:00Z"}};
}

TEST(WorkoutRecordsTest, WorkoutReaderRules)
{
    // Each row names a place in the document, the value to put there and the expected error; no
    // value means the key is removed, and an empty error means the document still reads. Integers
    // are strict, so 9.0 is refused as an id. The list of blocks must be present but may be empty,
    // while a block may lack its exercises. Errors give the full path with list positions, such as
    // workout_blocks[0].block_name, so a fault deep in the document can be found.
    expectReadCases<Workout>(
        workoutJson(),
        {
            {"/id", 9.0, R"("id": expected an integer, got 9.0)"},
            {"/partner_id", std::nullopt, R"("partner_id": is missing)"},
            {"/created_at", "yesterday", R"("created_at": invalid ISO-8601 date-time "yesterday")"},
            {"/created_at", "2024-13-01T10:00:00Z",
             R"("created_at": invalid ISO-8601 date-time "2024-13-01T10:00:00Z")"},
            {"/updated_at", "", R"("updated_at": invalid ISO-8601 date-time "")"},
            {"/updated_at", 1714557600, R"("updated_at": expected an ISO-8601 date-time string, got 1714557600)"},
            {"/workout_template_body/workout_name", std::nullopt,
             R"("workout_template_body.workout_name": is missing)"},
            {"/workout_template_body/workout_blocks", std::nullopt,
             R"("workout_template_body.workout_blocks": is missing)"},
            {"/workout_template_body/workout_blocks", Json::array(), ""},
            {"/workout_template_body/required_equipment_labels", nullptr, ""},
            {"/workout_template_body/workout_duration", "20",
             R"("workout_template_body.workout_duration": expected an integer, got a string)"},
            {"/workout_template_body/workout_blocks/0/exercises", std::nullopt, ""},
            {"/workout_template_body/workout_blocks/0/block_name", std::nullopt,
             R"("workout_template_body.workout_blocks[0].block_name": is missing)"},
            {"/workout_template_body/workout_blocks/0/number_of_repetitions", std::nullopt,
             R"("workout_template_body.workout_blocks[0].number_of_repetitions": is missing)"},
            {"/workout_template_body/workout_blocks/0/block_description", nullptr, ""},
            {"/workout_template_body/workout_blocks/0/exercises/0/exercise_id", nullptr,
             R"("workout_template_body.workout_blocks[0].exercises[0].exercise_id": expected a value, got null)"},
            {"/workout_template_body/workout_blocks/0/exercises/0/exercise_id", true,
             R"("workout_template_body.workout_blocks[0].exercises[0].exercise_id": expected a number or a string, got true)"},
            {"/workout_template_body/workout_blocks/0/exercises/0/is_amrap", std::nullopt,
             R"("workout_template_body.workout_blocks[0].exercises[0].is_amrap": is missing)"},
            {"/workout_template_body/workout_blocks/0/exercises/0/exercise_data", std::nullopt,
             R"("workout_template_body.workout_blocks[0].exercises[0].exercise_data": is missing)"},
            {"/workout_template_body/workout_blocks/0/exercises/0/exercise_data/exercise_cues/1/created_at", "soon",
             R"("workout_template_body.workout_blocks[0].exercises[0].exercise_data.exercise_cues[1].created_at": invalid ISO-8601 date-time "soon")"},
            {"/workout_template_body/workout_blocks/0/exercises/0/exercise_data/tags", Json::array({1}),
             R"("workout_template_body.workout_blocks[0].exercises[0].exercise_data.tags[0]": expected a string, got 1)"},
        });
}

TEST(WorkoutRecordsTest, ExerciseIdReadsNumbersAndTexts)
{
    // Numbers are cut toward zero, so 7.9 gives 7 and -7.9 gives -7. A text must be a whole
    // decimal number with at most one sign and nothing around it; otherwise it reads as 0 without
    // an error, as " 7", "7.5" and "+-7" do. The limits of qint64 still read exactly, while a text
    // beyond them gives 0.
    const std::vector<std::pair<Json, qint64>> cases = {
        {7, 7},
        {7.9, 7},
        {7.0, 7},
        {-7.9, -7},
        {"7", 7},
        {"-7", -7},
        {"+7", 7},
        {"x", 0},
        {"", 0},
        {"7.5", 0},
        {" 7", 0},
        {"-", 0},
        {"0x10", 0},
        {"9223372036854775807", 9223372036854775807LL},
        {"99999999999999999999", 0},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"+-7", 0},
    };
    for (const auto &[value, expected] : cases) {
        // A fresh document for each value, so that no case sees the change made by the one before.
        Json json = exerciseJson();
        json["exercise_id"] = value;
        EXPECT_EQ(rec::fromJson<WorkoutExercise>(json).exerciseId, expected) << value.dump();
    }
    // These throw instead of giving 0. The last two are numbers that don't fit into qint64:
    // 18446744073709551615 is the largest unsigned 64-bit value, about twice the signed limit. Too
    // large a number is therefore an error, although too large a text isn't.
    for (const Json &bad :
         {Json(nullptr), Json(true), Json::array({7}), Json::object(), Json(1e300), Json(18446744073709551615ULL)}) {
        Json json = exerciseJson();
        json["exercise_id"] = bad;
        EXPECT_THROW(rec::fromJson<WorkoutExercise>(json), rec::JsonReadError) << bad.dump();
    }
    // Written as text whatever form was read, so an id that came in as the number 7 goes out as
    // "7".
    EXPECT_EQ(JsonStringToInt::write(7), Json("7"));
    EXPECT_EQ(JsonStringToInt::write(-42), Json("-42"));
}

TEST(WorkoutRecordsTest, ExerciseDataDefaultsAndCues)
{
    // No key is required in this record, unlike in the exercise around it: an empty object reads
    // as a default one.
    const auto empty = rec::fromJson<ExerciseData>(Json::object());
    EXPECT_EQ(empty, ExerciseData{});
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_FALSE(empty.isBilateral);
    EXPECT_TRUE(empty.tags.isEmpty());
    EXPECT_TRUE(empty.exerciseEquipment.isEmpty());
    EXPECT_TRUE(getExerciseCues(empty).isEmpty());
    // Takes its keys from the full sample and sets each to null, so a key added to the sample is
    // covered here without further work.
    Json nulls = Json::object();
    // A named copy, because items() only refers to its object; looping over the items of a
    // temporary would leave the loop with a destroyed one.
    const Json data = exerciseJson()["exercise_data"];
    for (const auto &[key, value] : data.items())
        nulls[key] = nullptr;
    EXPECT_EQ(rec::fromJson<ExerciseData>(nulls), ExerciseData{}) << "null takes the default too";

    const auto full = rec::fromJson<WorkoutExercise>(exerciseJson());
    // The labels come out in the order of the cue list.
    EXPECT_EQ(getExerciseCues(full.exerciseData),
              (QList<QString>{QStringLiteral("Chest up"), QStringLiteral("Knees out")}));
    EXPECT_EQ(full.exerciseData.exerciseEquipment[0].label, QStringLiteral("Mat"));
}

TEST(WorkoutRecordsTest, SmallRecordsReaderRules)
{
    // Both fields are required here and null is no substitute, in contrast to the defaults of the
    // exercise data.
    expectReadCases<Equipment>(Json{{"id", 1}, {"label", "Mat"}},
                               {
                                   {"/id", "1", R"("id": expected an integer, got a string)"},
                                   {"/label", nullptr, R"("label": expected a value, got null)"},
                               });
    // A 30.0 inside the list is refused although its value is whole: the JSON type decides, not
    // the value. The error names the position in the list, here Duration[1].
    expectReadCases<TemplateAttributes>(Json{{"Modality", Json::array({"Strength"})},
                                             {"Duration", Json::array({20, 30})},
                                             {"Area_of_body", Json::array({"Core"})}},
                                        {
                                            {"/Duration/1", 30.0, R"("Duration[1]": expected an integer, got 30.0)"},
                                            {"/Modality", std::nullopt, R"("Modality": is missing)"},
                                            {"/Area_of_body", nullptr, R"("Area_of_body": expected a value, got null)"},
                                        });
    EXPECT_THROW(rec::fromJson<TemplateAttributes>(Json{{"modality", Json::array({"Strength"})},
                                                        {"duration", Json::array({20})},
                                                        {"area_of_body", Json::array({"Core"})}}),
                 rec::JsonReadError)
        << "the keys start with a capital";

    const Json templ =
        Json::parse(R"({"id": 301, "name": "Morning", "num_exercises": 6, "link_to_image": "https://x/t.jpg",
        "modality": "Mobility", "duration": 15, "area_of_body": "Full body", "equipment_needed": [1, 2],
        "tags": ["recommended"], "description": "d"})");
    // Image link, body area and equipment may be null or absent as the rows show, while the number
    // of exercises and the modality must be there.
    expectReadCases<WorkoutTemplate>(
        templ, {
                   {"/equipment_needed/1", "2", R"("equipment_needed[1]": expected an integer, got a string)"},
                   {"/equipment_needed", nullptr, ""},
                   {"/link_to_image", std::nullopt, ""},
                   {"/area_of_body", nullptr, ""},
                   {"/num_exercises", std::nullopt, R"("num_exercises": is missing)"},
                   {"/modality", std::nullopt, R"("modality": is missing)"},
               });
    // Being accepted isn't enough: null equipment has to end up as an empty list, so code that
    // loops over it needs no extra check.
    Json noEquipment = templ;
    noEquipment["equipment_needed"] = nullptr;
    EXPECT_TRUE(rec::fromJson<WorkoutTemplate>(noEquipment).equipmentNeeded.isEmpty());

    // A category given by the host carries only name and tags. The missing template list reads as
    // empty and is filled later by matching; a missing name is an error.
    const auto hostCategory =
        rec::fromJson<WorkoutCategory>(Json{{"name", "Stretch"}, {"tags", Json::array({"stretch"})}});
    EXPECT_TRUE(hostCategory.workoutTemplates.isEmpty());
    EXPECT_THROW(rec::fromJson<WorkoutCategory>(Json{{"tags", Json::array()}}), rec::JsonReadError);
}

TEST(WorkoutRecordsTest, WritersEmitEveryKeyInOrder)
{
    const auto workout = rec::fromJson<Workout>(workoutJson());
    // Kept in a variable for the rest of the test, since the block and the exercise below are
    // references into it.
    const Json written = rec::toJson(workout);
    // The keys are compared as a sequence, so their order counts. It is not alphabetical, so the
    // JSON type has to keep the order in which keys were added.
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"id", "workout_template_body", "partner_id", "created_at", "updated_at"}));
    EXPECT_EQ(keysOf(written["workout_template_body"]),
              (std::vector<std::string>{"workout_name", "workout_blocks", "workout_duration", "workout_modality",
                                        "workout_description", "workout_area_of_body", "required_equipment_labels"}));
    const Json &block = written["workout_template_body"]["workout_blocks"][0];
    EXPECT_EQ(keysOf(block),
              (std::vector<std::string>{"exercises", "block_name", "number_of_repetitions", "block_description"}));
    const Json &exercise = block["exercises"][0];
    // "block_name" appears at the end although the sample doesn't have it: an unset value is
    // written as null, not left out.
    EXPECT_EQ(keysOf(exercise),
              (std::vector<std::string>{"reps", "rest", "sets", "duration", "is_amrap", "is_timed", "exercise_id",
                                        "exercise_type", "exercise_data", "block_name"}));
    EXPECT_EQ(exercise["exercise_id"], Json("42")) << "written as the decimal text";
    EXPECT_TRUE(exercise["block_name"].is_null());
    EXPECT_EQ(keysOf(exercise["exercise_data"]),
              (std::vector<std::string>{"id", "name", "is_bilateral", "tags", "recommended_duration",
                                        "exercise_video_url", "exercise_image_url", "exercise_equipment",
                                        "exercise_cues", "exercise_audio_cue_url", "exercise_audio_name_url"}));
    EXPECT_EQ(keysOf(exercise["exercise_data"]["exercise_cues"][0]),
              (std::vector<std::string>{"id", "exercise_id", "label", "created_at", "updated_at"}));

    // Unlike the block name, a description read from null becomes an empty text and is written as
    // "", so the null isn't restored on the way back.
    WorkoutBlock described = workout.workoutTemplateBody.workoutBlocks[0];
    Json nullDescription = rec::toJson(described);
    nullDescription["block_description"] = nullptr;
    EXPECT_EQ(rec::toJson(rec::fromJson<WorkoutBlock>(nullDescription))["block_description"], "");

    // Default records from here on: empty lists, empty texts and zeros must not make a key
    // disappear from the output.
    EXPECT_EQ(keysOf(rec::toJson(TemplateAttributes{})),
              (std::vector<std::string>{"Modality", "Duration", "Area_of_body"}));
    EXPECT_EQ(keysOf(rec::toJson(WorkoutTemplate{})),
              (std::vector<std::string>{"id", "name", "num_exercises", "link_to_image", "modality", "duration",
                                        "area_of_body", "equipment_needed", "tags", "description"}));
    // The template list is always written, although the reader accepts a category without it.
    EXPECT_EQ(keysOf(rec::toJson(WorkoutCategory{})), (std::vector<std::string>{"name", "tags", "workout_templates"}));
    EXPECT_EQ(keysOf(rec::toJson(QuestionAnswer{})),
              (std::vector<std::string>{"id", "question_id", "description", "value", "selected"}));
    EXPECT_EQ(keysOf(rec::toJson(WorkoutQuestion{})),
              (std::vector<std::string>{"id", "question", "answers", "expanded", "multiple_choice", "type", "icon",
                                        "answers_selected"}));
}

TEST(WorkoutRecordsTest, RoundTripsKeepTheInstant)
{
    auto workout = rec::fromJson<Workout>(workoutJson());
    // The sample has no block name, so one is set to send a real value through the round trip and
    // not just null.
    workout.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].blockName = QStringLiteral("Warm up");
    const auto back = rec::fromJson<Workout>(rec::toJson(workout));
    EXPECT_EQ(back, workout);
    // Equal records must have equal hashes, or lookups in hashed containers would miss them.
    EXPECT_EQ(hashValue(back), hashValue(workout));

    const auto &cue = workout.workoutTemplateBody.workoutBlocks[0].workoutExercises[0].exerciseData.exerciseCues[0];
    EXPECT_EQ(cue.createdAt.toMSecsSinceEpoch(),
              QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch());
    // 08:30:00.250 at +02:00 is 06:30:00.250 in UTC. Dropping the offset would be two hours off,
    // dropping the fraction 250 ms.
    EXPECT_EQ(cue.updatedAt.toMSecsSinceEpoch(),
              QDateTime(QDate(2024, 5, 2), QTime(6, 30, 0, 250), Qt::UTC).toMSecsSinceEpoch())
        << "offset and fraction kept";
    // Compares instants and not texts, as the writer may choose another form for the same moment.
    const auto rewritten = rec::fromJson<ExerciseCue>(rec::toJson(cue));
    EXPECT_EQ(rewritten.updatedAt.toMSecsSinceEpoch(), cue.updatedAt.toMSecsSinceEpoch());
    EXPECT_EQ(rec::textOf(Equipment{1, QStringLiteral("Mat")}), QStringLiteral("Equipment(id: 1, label: Mat)"));
}

TEST(WorkoutRecordsTest, QuestionsCompareTheirAnswers)
{
    // Used twice in the question below, so the two start out with identical answers and a later
    // difference can come only from the one flag that is changed.
    const QuestionAnswer answer{1, 0, QStringLiteral("20 min"), QStringLiteral("20"), false};
    WorkoutQuestion a{0,
                      QStringLiteral("How long?"),
                      {answer, answer},
                      false,
                      false,
                      QStringLiteral("Time"),
                      QStringLiteral("assets/icon_time.svg"),
                      QString()};
    // The copy has to own its answers. If both shared one list, setting the flag in b would change
    // a too, and the two would still compare equal.
    WorkoutQuestion b = a;
    EXPECT_EQ(a, b);
    // Changes the second answer, so a comparison that looked only at the number of answers or at
    // the first one would fail the test.
    b.answers[1].selected = true;
    EXPECT_NE(a, b);
    EXPECT_EQ(rec::toJson(b)["answers"][1]["selected"], true);
}

} // namespace
