/*
 * Runs the session builder's providers together, with a fixture server for the requests and a
 * manual clock for the pause before a generation. Opening the builder fetches the questions, taps
 * change them, and the generation waits out the pause before it turns the answers or a selected
 * workout into one request. Subscriptions kept in the fixture play the part of the open pages, and
 * closing one is how a test leaves a page. Events must be processed between starting a generation
 * and moving the clock, so that the wait has begun.
 */
#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/session_builder_tiles.h"
#include "features/workout/provider/workout_clock.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "timer/manual_timer_driver.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace zuno;
using namespace zuno::workout;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::processEvents;
using zuno::test::waitUntil;

namespace {

using QueryList = std::vector<std::pair<std::string, std::string>>;

// Recorded paths come without the query string, so this matches a request whatever parameters it
// carries.
const char *kGenerated = "/api/v1/workout_templates/generate_workout_from_attributes";

// The two blocks hold two exercises and one, repeated twice and three times, so a count of listed
// exercises gives 3 and one that includes repetitions would give 7. The name is pasted in
// unescaped and must not contain quotes or backslashes.
std::string workoutJson(const std::string &name)
{
    return R"({"success": true, "result": {"id": 9, "partner_id": 2, "created_at": "2024-05-01T10:00:00Z",
        "updated_at": "2024-05-01T10:00:00Z", "workout_template_body": {"workout_name": ")" +
           name + R"(", "workout_blocks": [
           {"block_name": "Warm up", "number_of_repetitions": 2, "exercises": [
              {"reps": 1, "rest": 0, "sets": 1, "duration": 30, "is_amrap": false, "is_timed": true,
               "exercise_id": 1, "exercise_type": "t", "exercise_data": {}},
              {"reps": 1, "rest": 0, "sets": 1, "duration": 30, "is_amrap": false, "is_timed": true,
               "exercise_id": 2, "exercise_type": "t", "exercise_data": {}}]},
           {"block_name": "Main", "number_of_repetitions": 3, "exercises": [
              {"reps": 1, "rest": 0, "sets": 1, "duration": 30, "is_amrap": false, "is_timed": true,
               "exercise_id": 3, "exercise_type": "t", "exercise_data": {}}]}],
        "workout_duration": 20, "workout_modality": "Strength", "workout_description": "d",
        "workout_area_of_body": "Core"}}})";
}

class SessionBuilderStateTest : public ::testing::Test
{
protected:
    // Everything a provider may need is in place before the first one is listened to: the
    // responses, the keys with the server's address, and the manual clock, without which the pause
    // would not be under the tests' control.
    void SetUp() override
    {
        server.on("GET", "/api/v1/workout_templates/attributes",
                  FixtureResponse{200, R"({"success": true, "result": {"Modality": ["Strength", "Mobility"],
                      "Duration": [15, 30], "Area_of_body": ["Core", "Full Body"]}})"});
        // The ids 3 and 11 differ from the positions 0 and 1, so a request that sent positions
        // would be noticed.
        server.on("GET", "/api/v1/exercises/equipment",
                  FixtureResponse{200, R"({"success": true, "result": [{"id": 3, "label": "Mat"},
                      {"id": 11, "label": "Band"}]})"});
        server.on("GET", kGenerated, FixtureResponse{200, workoutJson("Built")});
        server.on("GET", "/api/v1/workout_templates/12/generate_workout", FixtureResponse{200, workoutJson("Ready")});
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("key");
        changes.userId = QStringLiteral("user-7");
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.read(workoutClockProvider.notifier())->use(clock);
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> p;
        for (const auto &r : server.requests())
            p.push_back(r.path);
        return p;
    }

    // The builder page: watches its questions until they are there.
    void openBuilder()
    {
        // Kept in a member so that the builder stays watched after this function returns.
        builder = container.listen(buildrSessionInputControllerProvider, [](const auto &) {});
        // questions() is empty until both requests are answered, so a size of four means loaded. A
        // failed ASSERT leaves just this function; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return questions().size() == 4; }));
    }
    QList<WorkoutQuestion> questions()
    {
        return container.read(buildrSessionInputControllerProvider.notifier())->questions();
    }
    void tap(qint64 questionId, qint64 answerId)
    {
        QuestionAnswer a;
        a.questionId = questionId;
        a.id = answerId;
        // Question 1 is the equipment question, the one that allows several answers.
        container.read(buildrSessionInputControllerProvider.notifier())->toggleAnswer(a, questionId == 1);
    }

    // The loading page: watches the generation; the clock moves past the pause.
    AsyncValue<Workout> generate()
    {
        generation = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
        // Lets the generation reach its wait. Moving the clock earlier would not count towards a
        // pause that has not begun.
        processEvents();
        clock->advance(kBuildrSessionPause);
        // The outcome of the wait is not checked here. The caller gets the state as it is, an
        // error included, and has to test it.
        waitUntil([&] { return !container.read(buildrSessionLoadingControllerProvider).isLoading(); });
        return container.read(buildrSessionLoadingControllerProvider);
    }

    FixtureServer server;
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
    Container container;
    // Declared after the container, so both subscriptions are destroyed before it.
    Subscription builder;
    Subscription generation;
};

TEST_F(SessionBuilderStateTest, QuestionsFetchAttributesThenEquipment)
{
    openBuilder();
    // Both the set of requests and their order are fixed: attributes first, then equipment.
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"/api/v1/workout_templates/attributes", "/api/v1/exercises/equipment"}));
    EXPECT_EQ(questions()[1].answers[1].id, 11);
    EXPECT_FALSE(container.read(validWorkoutBuildrProvider));
    const auto tiles = container.read(sessionBuilderTilesProvider);
    // Stops the test before the lines below dereference a missing value.
    ASSERT_TRUE(tiles.valueOrNull());
    EXPECT_TRUE(tiles.valueOrNull()->at(0).unlocked);
    EXPECT_FALSE(tiles.valueOrNull()->at(1).unlocked);
    // 350 is the button width of Body Area, the third tile.
    EXPECT_EQ(tiles.valueOrNull()->at(2).answerWidth, 350);
}

TEST_F(SessionBuilderStateTest, AFailedQuestionRequestIsTheHoldersError)
{
    // Takes the place of the response from SetUp. It has to be registered before listening,
    // because that starts the requests.
    server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{500, "{}"});
    builder = container.listen(buildrSessionInputControllerProvider, [](const auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(buildrSessionInputControllerProvider).hasError(); }));
    // The tiles are derived from the questions and pass the error on, while questions() falls back
    // to an empty list.
    EXPECT_TRUE(container.read(sessionBuilderTilesProvider).hasError());
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(SessionBuilderStateTest, GenerationSendsTheAnswersInOrderAfterThePause)
{
    openBuilder();
    // The taps are deliberately out of question order. With one body area, one time and two pieces
    // of equipment they make the four answers the button needs, though focus stays open.
    tap(2, 1); // Full Body
    tap(1, 11);
    tap(0, 1); // 30 min
    tap(1, 3);
    EXPECT_TRUE(container.read(validWorkoutBuildrProvider));
    // Drops the two question requests, so that the count below covers the pause alone.
    server.clearRequests();

    generation = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    processEvents();
    // Stops one millisecond short of the end, and the single millisecond added later must then
    // release the request. Together they pin the exact length of the wait.
    clock->advance(kBuildrSessionPause - 1ms);
    processEvents();
    EXPECT_EQ(server.requestCount(), 0u) << "nothing is requested during the pause";
    clock->advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return container.read(buildrSessionLoadingControllerProvider).hasValue(); }));

    const auto requests = server.requests();
    const auto generated =
        std::find_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == kGenerated; });
    ASSERT_NE(generated, requests.end());
    // Single-choice answers come first in question order, then the user id, then the equipment in
    // list order, 3 before 11 although 11 was tapped first. The unanswered focus question adds no
    // modality.
    EXPECT_EQ(generated->queryItems, (QueryList{{"duration", "30"},
                                                {"area_of_body", "Full Body"},
                                                {"user_id", "user-7"},
                                                {"available_equipment[3]", "3"},
                                                {"available_equipment[11]", "11"}}));
    // The brackets of the equipment keys are percent-encoded.
    EXPECT_EQ(generated->query, "duration=30&area_of_body=Full%20Body&user_id=user-7&available_equipment%5B3%5D=3&"
                                "available_equipment%5B11%5D=11");
    EXPECT_EQ(container.read(buildrSessionLoadingControllerProvider).requireValue().workoutTemplateBody.workoutName,
              "Built");
    // Two exercises in the first block and one in the second, with repetitions left out.
    EXPECT_EQ(container.read(totalWorkoutExercisesCountProvider), 3);

    // The answers were dropped: the builder refetches and shows unanswered questions.
    ASSERT_TRUE(waitUntil([&] {
        // Waits for finished data as well as empty answers, because the refetch takes two more
        // requests. Time and equipment are checked as both were answered above.
        const auto q = questions();
        return container.read(buildrSessionInputControllerProvider).status() ==
                   AsyncValue<QList<WorkoutQuestion>>::Status::data &&
               q.size() == 4 && q[0].answersSelected.isEmpty() && q[1].answersSelected.isEmpty();
    }));
    EXPECT_FALSE(container.read(validWorkoutBuildrProvider));
}

TEST_F(SessionBuilderStateTest, ASelectedWorkoutIsGeneratedWhateverTheAnswers)
{
    openBuilder();
    tap(0, 0);
    // Set before the generation starts. The time answer tapped above stays in the builder but must
    // not reach the request.
    container.read(selectedWorkoutIdProvider.notifier())->set(12);
    server.clearRequests();
    const auto result = generate();
    ASSERT_TRUE(result.hasValue());
    EXPECT_EQ(result.requireValue().workoutTemplateBody.workoutName, "Ready");
    const auto requests = server.requests();
    const auto ready = std::find_if(requests.begin(), requests.end(), [](const auto &r) {
        return r.path == "/api/v1/workout_templates/12/generate_workout";
    });
    ASSERT_NE(ready, requests.end());
    // The workout id is part of the path, so the user id is the sole parameter.
    EXPECT_EQ(ready->queryItems, (QueryList{{"user_id", "user-7"}}));
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == kGenerated; }), 0);
}

TEST_F(SessionBuilderStateTest, WithoutBuilderOrSelectionOnlyTheUserIsSent)
{
    // The builder was never opened here, so there are no questions to read answers from. The
    // generation must neither wait for them nor fail.
    const auto result = generate();
    ASSERT_TRUE(result.hasValue());
    const auto requests = server.requests();
    const auto generated =
        std::find_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == kGenerated; });
    ASSERT_NE(generated, requests.end());
    EXPECT_EQ(generated->queryItems, (QueryList{{"user_id", "user-7"}}));
}

TEST_F(SessionBuilderStateTest, AFailedGenerationIsTheHoldersErrorAndCountsNothing)
{
    // The status is 200, so the error comes from the success flag in the body and not from the
    // transport.
    server.on("GET", kGenerated, FixtureResponse{200, R"({"success": false, "error_message": "No workout fits"})"});
    const auto result = generate();
    EXPECT_TRUE(result.hasError());
    // Without a workout the count is 0 instead of an error of its own.
    EXPECT_EQ(container.read(totalWorkoutExercisesCountProvider), 0);
}

// The loading page left during the pause: the waiting generation ends, sends nothing, and no
// memory of it is touched afterwards (sanitizers).
TEST_F(SessionBuilderStateTest, LeavingDuringThePauseSendsNothing)
{
    generation = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    // Lets the generation get into its pause first; otherwise the test would close one that had
    // not started waiting.
    processEvents();
    generation.close();
    // Closing removes the last listener, and the flush carries out the disposal that the exists
    // check looks for.
    container.flush();
    processEvents();
    EXPECT_FALSE(container.exists(buildrSessionLoadingControllerProvider));
    // Twice the pause is enough to fire a timer that had been left behind.
    clock->advance(kBuildrSessionPause * 2);
    processEvents();
    for (const auto &r : server.requests())
        EXPECT_NE(r.path, kGenerated);
}

// A new user id while waiting starts the generation over; only one request goes out.
TEST_F(SessionBuilderStateTest, ARebuildDuringThePauseWaitsAgain)
{
    generation = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    processEvents();
    // Part of the pause passes before the user changes. If this time were counted for the new
    // wait, the request would leave too early.
    clock->advance(1500ms);
    ModuleKeys::Changes changes;
    // Just the user id is set; the request still reaches the server afterwards, so the other keys
    // are kept.
    changes.userId = QStringLiteral("user-8");
    container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    container.flush();
    // The new wait has to be running before the clock moves again, or the next 1500 ms would not
    // count for it.
    processEvents();
    // The first wait would now stand at 3000 ms and have fired, while the second stands at 1500 ms
    // and has not. The steps hold as long as the pause is longer than 1500 ms and no longer than
    // 2000 ms.
    clock->advance(1500ms);
    processEvents();
    for (const auto &r : server.requests())
        EXPECT_NE(r.path, kGenerated) << "the first wait was cancelled";
    // Brings the second wait to 2000 ms, which completes it.
    clock->advance(500ms);
    ASSERT_TRUE(waitUntil([&] { return container.read(buildrSessionLoadingControllerProvider).hasValue(); }));
    const auto requests = server.requests();
    // Exactly one request, so the cancelled wait did not send a late one of its own.
    ASSERT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == kGenerated; }), 1);
}

} // namespace
