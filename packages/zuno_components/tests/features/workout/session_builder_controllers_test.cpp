/*
 * Tests the controllers behind three pages: choosing the answers, waiting for the workout, and its
 * overview. Each controller is started with the container, the navigator and the id of the route
 * on top, and its navigation takes effect only while that page is on top. The builder pushes the
 * loading page, which the overview replaces once the workout is there; the overview in turn opens
 * dialogs and the session. Generation pauses on the workout clock before it asks the server, and
 * the tests move that clock by hand, so it has to be installed before a page starts a generation.
 */
#include "features/workout/presentation/workout_buildr/session_builder_controller.h"
#include "features/workout/presentation/workout_buildr/session_details_controller.h"
#include "features/workout/presentation/workout_buildr/session_loading_controller.h"
#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "persistence/usage_data.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/held_answers.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace zuno;
using namespace zuno::workout;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::HeldAnswers;
using zuno::test::processEvents;
using zuno::test::waitUntil;

namespace {

const char *kAttributes = "/api/v1/workout_templates/attributes";
const char *kGenerated = "/api/v1/workout_templates/generate_workout_from_attributes";

// The name and the area of body are in lower case so that the overview's capitals are seen to be
// its own. The block is repeated twice but has two exercises, and the overview counts 2, not 4.
const char *kWorkout = R"({"success": true, "result": {"id": 9, "partner_id": 2, "created_at": "2024-05-01T10:00:00Z",
    "updated_at": "2024-05-01T10:00:00Z", "workout_template_body": {"workout_name": "core strength builder",
    "workout_blocks": [
       {"block_name": "Warm up", "number_of_repetitions": 2, "exercises": [
          {"reps": 1, "rest": 0, "sets": 1, "duration": 30, "is_amrap": false, "is_timed": true, "exercise_id": 1,
           "exercise_type": "t", "exercise_data": {"name": "Cat Cow", "exercise_video_url": "https://v/1.mp4"}},
          {"reps": 1, "rest": 0, "sets": 1, "duration": 30, "is_amrap": false, "is_timed": true, "exercise_id": 2,
           "exercise_type": "t", "exercise_data": {"name": "Bird Dog", "exercise_video_url": "https://v/2.mp4"}}]}],
    "workout_duration": 20, "workout_modality": "Strength", "workout_description": "d",
    "workout_area_of_body": "upper body", "required_equipment_labels": ["Mat", "Band"]}}})";

// The builder's pages without drawing: a navigator, the workout clock by hand, and each page's
// controller started as the page of its route.
class SessionBuilderControllersTest : public ::testing::Test
{
protected:
    SessionBuilderControllersTest()
    {
        // Together the two replies make the builder's four tiles. Durations are picked by
        // position, 0 for 15 and 1 for 30 minutes, but equipment by the server's ids, 3 for Mat
        // and 11 for Band.
        server.on("GET", kAttributes, FixtureResponse{200, R"({"success": true, "result": {"Modality": ["Strength"],
                      "Duration": [15, 30], "Area_of_body": ["Core"]}})"});
        server.on("GET", "/api/v1/exercises/equipment",
                  FixtureResponse{200, R"({"success": true, "result": [{"id": 3, "label": "Mat"},
                      {"id": 11, "label": "Band"}]})"});
        server.on("GET", kGenerated, FixtureResponse{200, kWorkout});
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("key");
        changes.userId = QStringLiteral("user-7");
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    }

    // The controller takes the route that is on top at this moment as its own, so the page's route
    // must be pushed before this is called.
    template <class Controller>
    std::unique_ptr<Controller> startPage()
    {
        auto controller = std::make_unique<Controller>();
        controller->start(container, &navigator, navigator.topRouteId());
        return controller;
    }
    // Returns once loading is over, in the content or the error phase; the test checks which one
    // it got.
    std::unique_ptr<SessionBuilderController> openBuilder()
    {
        auto builder = startPage<SessionBuilderController>();
        EXPECT_TRUE(waitUntil([&] { return builder->phase() != PagePhase::Loading; }));
        return builder;
    }
    // A tap on an answer, and the container's change told to the page.
    void toggle(SessionBuilderController &builder, double question, double answer)
    {
        builder.toggleAnswer(question, answer);
        container.flush();
    }
    // Looks through the whole record of requests, so a false result means the workout was not
    // asked for at any time up to now.
    bool generated() const
    {
        for (const auto &r : server.requests())
            if (r.path == kGenerated)
                return true;
        return false;
    }

    FixtureServer server;
    // Time stands still until a test calls advance(). The pointer is shared because the workout
    // clock uses the same driver that the test moves.
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
    Navigator navigator{SessionBuilderPage::route()};
    // Holds a plain pointer to the navigator, which is declared earlier and therefore outlives it.
    Container container{{navigatorProvider.overrideWithValue(&navigator)}};
    // Call this before starting a page that generates a workout, or its pause would not follow the
    // clock that the test moves.
    void useClock() { container.read(workoutClockProvider.notifier())->use(clock); }
};

TEST_F(SessionBuilderControllersTest, TheBuilderUnlocksTilesInOrderAndBuildsOnceEnoughIsChosen)
{
    useClock();
    const auto builder = openBuilder();
    ASSERT_EQ(builder->phase(), PagePhase::Content);
    ASSERT_EQ(builder->tileCount(), 4);
    // An index outside 0 to 3 gives null rather than failing, on either side of the range.
    EXPECT_EQ(builder->tile(4), nullptr);
    EXPECT_EQ(builder->tile(-1), nullptr);
    SessionBuilderTileItem *time = builder->tile(0);
    SessionBuilderTileItem *equipment = builder->tile(1);
    EXPECT_EQ(time->type(), QStringLiteral("Time"));
    EXPECT_EQ(time->answers()->count(), 2);
    EXPECT_TRUE(time->unlocked());
    EXPECT_FALSE(equipment->unlocked());
    EXPECT_EQ(equipment->accessibleDescription(), QStringLiteral("Locked"));
    EXPECT_EQ(equipment->answerWidth(), 140);

    // Both taps must leave no trace: the equipment tile is locked until the time is answered, and
    // the time tile has only the answers 0 and 1.
    toggle(*builder, 1, 3); // a locked tile takes no answer
    toggle(*builder, 0, 7); // no such answer
    EXPECT_FALSE(equipment->answered());
    toggle(*builder, 0, 0);
    toggle(*builder, 0, 1); // single choice: 30 min replaces 15 min
    EXPECT_EQ(time->answersSelected(), QStringLiteral("30 min"));
    EXPECT_EQ(time->answers()->get(0).value(QStringLiteral("selected")).toBool(), false);
    EXPECT_EQ(time->answers()->get(1).value(QStringLiteral("selected")).toBool(), true);
    // The answer to the first tile is what opened the second.
    EXPECT_TRUE(equipment->unlocked());
    toggle(*builder, 1, 3);
    toggle(*builder, 1, 11); // multiple choice: both
    EXPECT_EQ(equipment->answersSelected(), QStringLiteral("Mat\nBand"));
    // 30 min, Mat and Band make three answers. Each chosen piece of equipment counts, not each
    // answered tile, so one more tap on the third tile is enough although the fourth stays empty.
    EXPECT_FALSE(builder->canBuild());
    builder->build();
    EXPECT_EQ(navigator.depth(), 1) << "three answers build nothing";

    toggle(*builder, 2, 0);
    EXPECT_TRUE(builder->canBuild()) << "four answers, Focus unanswered";
    // A workout picked earlier. Building has to clear it, or the session would not be the one made
    // from these answers.
    container.read(selectedWorkoutIdProvider.notifier())->set(12);
    // After the first call the loading page is on top, so the second is ignored: the depth stays 2
    // and the list key goes up only once.
    builder->build();
    builder->build(); // a second tap as the loading page comes in
    EXPECT_EQ(builder->listKey(), 1) << "every tile closes";
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), SessionLoadingPage::route());
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::nullopt) << "built from the answers";
}

TEST_F(SessionBuilderControllersTest, AFailedQuestionRequestIsTheErrorPhase)
{
    // Takes the place of the equipment reply set in the constructor. The attributes still load,
    // but one failed request out of the two is enough for the error phase, with no tiles to show.
    server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{500, "{}"});
    const auto builder = openBuilder();
    EXPECT_EQ(builder->phase(), PagePhase::Error);
    EXPECT_EQ(builder->tileCount(), 0);
    toggle(*builder, 0, 0);
    builder->build();
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(SessionBuilderControllersTest, LeavingTheBuilderWhileItsQuestionsLoadDropsThem)
{
    // Holds back the reply to the attributes request, so that the page can be left while the
    // request is under way.
    HeldAnswers held;
    server.on("GET", kAttributes, held.answer(FixtureResponse{200, R"({"success": true, "result": {}})"}));
    auto builder = startPage<SessionBuilderController>();
    // The request must have reached the server before the page goes; otherwise the test would only
    // show that nothing was started.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    builder.reset();
    // Destroying the controller removes the last watcher; the flush and the events let the
    // container drop the questions' provider.
    container.flush();
    processEvents();
    EXPECT_FALSE(container.exists(buildrSessionInputControllerProvider));
    held.release();
    processEvents();
    // A wait that is meant to run out: the equipment is asked for after the attributes have
    // arrived, so a load still alive would send its second request within this time.
    EXPECT_FALSE(waitUntil([&] { return server.requestCount() > 1; }, 200ms)) << "no equipment asked for";
}

// The loading page: the overview takes its place once the workout is there and the page is on
// top; a workout that arrives under a dialog waits for the dialog to close.
TEST_F(SessionBuilderControllersTest, TheOverviewReplacesTheLoadingPageWhenItIsOnTop)
{
    useClock();
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered by a dialog" : "on top");
        // Each pass starts from the builder page alone, because the pass before left the overview
        // on the stack.
        navigator.reset(SessionBuilderPage::route());
        // Without this the second pass could begin with the workout of the first, and the page
        // would not be seen building.
        container.invalidate(buildrSessionLoadingControllerProvider); // as "BUILD SESSION" does
        navigator.push(SessionLoadingPage::route());
        // Kept now, because in the covered pass the dialog's route will be on top later.
        const int loadingRoute = navigator.topRouteId();
        const auto loading = startPage<SessionLoadingController>();
        // Lets the generation reach its pause before the clock is moved; time advanced earlier
        // would not count towards it.
        processEvents();
        EXPECT_EQ(loading->stage(), SessionLoadingController::Building);
        if (covered)
            navigator.push(ZunoDialog::route(QStringLiteral("AlertDialogView")));
        clock->advance(kBuildrSessionPause);
        ASSERT_TRUE(waitUntil([&] { return loading->stage() == SessionLoadingController::Ready; }));
        processEvents();
        if (covered) {
            // The stack is builder 0, loading page 1, dialog 2. The workout is ready, yet the
            // loading page must still be in its place.
            EXPECT_EQ(navigator.indexOfRoute(loadingRoute), 1) << "not under a dialog";
            // Closing the dialog puts the loading page on top again, and only then does the
            // overview come in.
            navigator.pop();
        }
        ASSERT_TRUE(waitUntil([&] { return navigator.top() == SessionDetailsPage::route(); }));
        // Builder and overview: going back from the overview leads to the builder, not to a
        // loading page that has done its work.
        EXPECT_EQ(navigator.depth(), 2) << "replaced, not pushed over";
        EXPECT_EQ(navigator.indexOfRoute(loadingRoute), -1);
    }
}

TEST_F(SessionBuilderControllersTest, AFailedGenerationGoesBackToTheBuilder)
{
    useClock();
    // The failure arrives with status 200, so it is the success flag in the body that must lead to
    // the failed stage.
    server.on("GET", kGenerated, FixtureResponse{200, R"({"success": false, "error_message": "No workout fits"})"});
    navigator.push(SessionLoadingPage::route());
    const auto loading = startPage<SessionLoadingController>();
    processEvents();
    // The page is still building, so this must not pop it; the same call after the failure does.
    loading->goBack();
    EXPECT_EQ(navigator.depth(), 2) << "GO BACK shows only on failure";
    clock->advance(kBuildrSessionPause);
    ASSERT_TRUE(waitUntil([&] { return loading->stage() == SessionLoadingController::Failed; }));
    processEvents();
    EXPECT_EQ(navigator.top(), SessionLoadingPage::route()) << "no overview";
    loading->goBack();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.top(), SessionBuilderPage::route());
}

// The loading page left during the pause: the generation ends with it and asks for nothing.
TEST_F(SessionBuilderControllersTest, LeavingTheLoadingPageDuringThePauseAsksNothing)
{
    useClock();
    navigator.push(SessionLoadingPage::route());
    // Started as usual, then the page is popped and its controller destroyed before the clock has
    // moved at all.
    auto loading = startPage<SessionLoadingController>();
    processEvents();
    navigator.pop();
    loading.reset();
    container.flush();
    processEvents();
    EXPECT_FALSE(container.exists(buildrSessionLoadingControllerProvider));
    // Twice the pause, so that a timer left running would surely have fired before the check that
    // follows.
    clock->advance(kBuildrSessionPause * 2);
    processEvents();
    EXPECT_FALSE(generated());
    EXPECT_EQ(navigator.top(), SessionBuilderPage::route());
}

TEST_F(SessionBuilderControllersTest, TheOverviewShowsTheWorkoutAndStartsItOnEveryPress)
{
    useClock();
    // The overview is opened without a loading page before it, so it starts the generation itself
    // and is loading until the pause is over.
    navigator.push(SessionDetailsPage::route());
    const auto details = startPage<SessionDetailsController>();
    EXPECT_EQ(details->phase(), PagePhase::Loading);
    processEvents();
    clock->advance(kBuildrSessionPause);
    ASSERT_TRUE(waitUntil([&] { return details->phase() == PagePhase::Content; }));
    EXPECT_EQ(details->areaOfBody(), QStringLiteral("Upper Body"));
    EXPECT_EQ(details->name(), QStringLiteral("Core Strength Builder"));
    EXPECT_EQ(details->durationText(), QStringLiteral("20 minutes"));
    EXPECT_EQ(details->exercisesText(), QStringLiteral("2 exercises"));
    EXPECT_EQ(details->equipment(), QStringLiteral("Mat\nBand"));
    ASSERT_EQ(details->blocks()->count(), 1);
    EXPECT_EQ(details->blocks()->get(0).value(QStringLiteral("blockName")).toString(), QStringLiteral("Warm up"));

    // A block past the end, an exercise past the end of block 0, which has positions 0 and 1, and
    // a negative block.
    for (const auto &[block, exercise] : std::vector<std::pair<int, int>>{{1, 0}, {0, 2}, {-1, 0}})
        details->showExercise(block, exercise);
    EXPECT_EQ(navigator.depth(), 2) << "positions outside the workout open nothing";
    details->showExercise(0, 1);
    ASSERT_EQ(navigator.depth(), 3);
    // The route carries the name and the video address of the exercise at position 1, so the right
    // one was looked up.
    EXPECT_EQ(navigator.top(), exerciseVideoDialogRoute(QStringLiteral("Bird Dog"), QStringLiteral("https://v/2.mp4")));
    // The dialog is on top, not the overview, so the press opens no session.
    details->startSession();
    EXPECT_EQ(navigator.depth(), 3) << "not from under the dialog";
    navigator.pop();

    // The second call of each pass finds the session page on top, so it neither opens another nor
    // counts. After returning, a new press does count: workoutsStarted is 1 after the first pass
    // and 2 after the second.
    for (int press = 1; press <= 2; ++press) {
        details->startSession();
        details->startSession(); // a second tap as the session page comes in
        EXPECT_EQ(navigator.depth(), 3) << "one session page";
        EXPECT_EQ(navigator.top(), SessionExercisesPage::route());
        EXPECT_EQ(container.read(usageDataManagerProvider).workoutsStarted, press);
        navigator.pop();
    }
}

TEST_F(SessionBuilderControllersTest, AFailedWorkoutShowsTheErrorAndStartsNothing)
{
    useClock();
    server.on("GET", kGenerated, FixtureResponse{500, "{}"});
    navigator.push(SessionDetailsPage::route());
    const auto details = startPage<SessionDetailsController>();
    processEvents();
    clock->advance(kBuildrSessionPause);
    ASSERT_TRUE(waitUntil([&] { return details->phase() == PagePhase::Error; }));
    // With no workout there is nothing to open or start. The depth stays at 2, the builder and the
    // overview, and no started workout is counted.
    details->startSession();
    details->showExercise(0, 0);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(container.read(usageDataManagerProvider).workoutsStarted, 0);
}

} // namespace
