/*
 * Pins how exercises and body segments are read from JSON and written back. Two builders supply
 * complete valid records, and each test changes a field to see whether reading still works or
 * which message it gives. Some fields may be null or absent and then become empty or zero, while
 * others are required. The writer is checked for its exact keys and their order, and a segment
 * must survive being written and read again.
 */
#include "models/prescriptions/body_segment_exercise.h"

#include "support/read_cases.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;
using zuno::test::expectReadCases;
using zuno::test::keysOf;

namespace {

// Has all fields filled in, so a failure in a test comes from the one change made to it.
Json exerciseJson()
{
    return Json::parse(R"({"id": 41, "name": "Cat cow", "is_bilateral": false, "recommended_duration": 30,
        "exercise_video": "https://x/v.mp4", "exercise_image": "https://x/i.jpg",
        "exercise_audio_cue": "https://x/cue.mp3", "exercise_audio_name": "https://x/name.mp3",
        "exercise_cues": [{"id": 1, "exercise_id": 41, "label": "Round your back"}]})");
}

Json segmentJson()
{
    Json segment = Json::parse(R"({"body_segment_id": 3, "status": "RED", "label": "Neck"})");
    segment["prescribed_execises"] = Json::array({exerciseJson()});
    return segment;
}

TEST(PrescriptionModelsTest, ExerciseReaderRules)
{
    // A row gives a JSON pointer, the value to put there (nullopt removes the field) and the
    // expected message. The pointer /exercise_cues/0/label shows up in the message as
    // exercise_cues[0].label. Integers are strict: 41.0 is refused although it is a whole number.
    expectReadCases<api::PrescribedExercise>(
        exerciseJson(), {
                            {"/is_bilateral", std::nullopt, R"("is_bilateral": is missing)"},
                            {"/exercise_cues", nullptr, R"("exercise_cues": expected a value, got null)"},
                            {"/exercise_cues", std::nullopt, R"("exercise_cues": is missing)"},
                            {"/exercise_cues/0/label", std::nullopt, R"("exercise_cues[0].label": is missing)"},
                            {"/exercise_cues/0/exercise_id", "41",
                             R"("exercise_cues[0].exercise_id": expected an integer, got a string)"},
                            {"/id", 41.0, R"("id": expected an integer, got 41.0)"},
                            {"/recommended_duration", 30.5, R"("recommended_duration": expected an integer, got 30.5)"},
                            {"/exercise_video", false, R"("exercise_video": expected a string, got false)"},
                        });
}

// Mixes both ways a field can be empty: the audio cue is removed, the others are null. Both must
// read without an error.
TEST(PrescriptionModelsTest, OptionalMediaAndDurationBecomeEmptyAndZero)
{
    Json json = exerciseJson();
    json["recommended_duration"] = nullptr;
    json["exercise_video"] = nullptr;
    json["exercise_image"] = nullptr;
    json.erase("exercise_audio_cue");
    json["exercise_audio_name"] = nullptr;
    const auto exercise = rec::fromJson<api::PrescribedExercise>(json);
    EXPECT_EQ(exercise.recommendedDuration, 0);
    // Qt treats a null and an empty QString as equal, so these checks accept either one.
    EXPECT_EQ(exercise.exerciseVideo, QString());
    EXPECT_EQ(exercise.exerciseImage, QString());
    EXPECT_EQ(exercise.exerciseAudioCue, QString());
    EXPECT_EQ(exercise.exerciseAudioName, QString());
    // Reading and writing does not give back the original JSON: the removed audio cue returns as
    // "" and the null duration as 0, because the writer puts out all nine keys.
    const Json written = rec::toJson(exercise);
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "name", "is_bilateral", "recommended_duration",
                                                         "exercise_video", "exercise_image", "exercise_audio_cue",
                                                         "exercise_audio_name", "exercise_cues"}));
    EXPECT_EQ(written["exercise_audio_cue"], "");
    EXPECT_EQ(written["recommended_duration"], 0);
}

// The key prescribed_execises is the spelling used on the wire, while the C++ member is
// prescribedExercises. Changing the key in the reader or the writer would break the exchange with
// the server.
TEST(PrescriptionModelsTest, SegmentKeepsTheServersSpellingBothWays)
{
    const auto segment = rec::fromJson<api::BodySegmentExercise>(segmentJson());
    ASSERT_EQ(segment.prescribedExercises.size(), 1);
    EXPECT_EQ(segment.prescribedExercises[0].exerciseCues[0].label, QStringLiteral("Round your back"));
    const Json written = rec::toJson(segment);
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"body_segment_id", "status", "label", "prescribed_execises"}));
    EXPECT_EQ(keysOf(written["prescribed_execises"][0]["exercise_cues"][0]),
              (std::vector<std::string>{"id", "exercise_id", "label"}));
    EXPECT_EQ(rec::fromJson<api::BodySegmentExercise>(written), segment);

    // Moves the list to the correctly spelled key and removes the other, to show below that this
    // spelling is not accepted as an alternative.
    Json spelledRight = segmentJson();
    spelledRight["prescribed_exercises"] = spelledRight["prescribed_execises"];
    spelledRight.erase("prescribed_execises");
    // The list is required but may be empty: the row with an empty array expects no message.
    expectReadCases<api::BodySegmentExercise>(
        segmentJson(), {
                           {"/prescribed_execises", std::nullopt, R"("prescribed_execises": is missing)"},
                           {"/prescribed_execises", Json::array(), ""},
                           {"/status", std::nullopt, R"("status": is missing)"},
                           {"/prescribed_execises/0/is_bilateral", std::nullopt,
                            R"("prescribed_execises[0].is_bilateral": is missing)"},
                       });
    EXPECT_THROW(rec::fromJson<api::BodySegmentExercise>(spelledRight), rec::JsonReadError);
}

} // namespace
