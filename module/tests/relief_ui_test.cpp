/*
 * Drives the relief flow from its welcome page to its end against a server that plays back
 * scripted steps. A test queues steps with answer(), opens the module with openWelcome(), and each
 * POST for the next page takes the step at the front, so queue order is the order in which the
 * flow sees them. The tests then check the screen and the logged requests, which carry the current
 * node and any assessment values. The queue is shared by the test body and the server's handler,
 * so both lock the mutex around it.
 */
#include "features/relief/domain/relief_routes.h"
#include "module_ui_fixture.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QFile>

#include <deque>
#include <mutex>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::RecordedRequest;
using Json = nlohmann::ordered_json;

namespace {

class ReliefUiTest : public ModuleUiTest
{
protected:
    ReliefUiTest()
    {
        // The request is ignored, so a step is served by its place in the queue and not by the
        // node sent. Tests must therefore check the request bodies themselves.
        server.on("POST", "/api/v1/relief/7/next_page", [this](const RecordedRequest &) {
            std::lock_guard lock(mutex);
            // An empty queue is also how a test makes a step fail.
            if (steps.empty())
                return FixtureResponse{500, "{}"};
            // The reply is built before pop_front(), which destroys the string that front() refers
            // to.
            FixtureResponse r{200, steps.front()};
            steps.pop_front();
            return r;
        });
    }
    // Both arguments are spliced in as raw JSON, so "43" becomes a number and "null" a real null.
    // A null node ends the flow, and the confirmation message follows.
    void answer(const std::string &nodeId, const std::string &page)
    {
        std::lock_guard lock(mutex);
        steps.push_back(R"({"result": {"node_id": )" + nodeId + R"(, "page": )" + page + "}}");
    }
    void openWelcome(const QString &theme = QStringLiteral("{}"))
    {
        // Both values go into a single arg() call: the base URL fills %1 and the theme %2,
        // although %2 comes first in the text. The theme must be a complete JSON object.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": %2, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "relief", "reliefId": 7})")
                      .arg(server.baseUrl(), theme));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Welcome message"))) << shown().toStdString();
    }
    // The index counts all logged requests, GETs included. For an exercise step, 0 is the first
    // POST, 1 the GET of the exercise and 2 the next POST. ordered_json also compares the order of
    // keys, so expected bodies must list them as they are sent.
    Json body(std::size_t i) const { return Json::parse(server.requests().at(i).body); }
    // Keeps every POST whatever its path, so a separate submission of an answer would raise the
    // count, while fetching an assessment or a video does not.
    std::vector<RecordedRequest> posts() const
    {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest &r : server.requests())
            if (r.method == "POST")
                out.push_back(r);
        return out;
    }
    // Assessment 5, a multiple choice of "Low" (1) and "High" (3).
    void serveAssessment(bool bilateral, const char *question)
    {
        // Each option has an id and a value of its own: "High" is id 52 with value "3". The values
        // are strings, which is why the expected answers hold "3" and not 3.
        const Json assessment = {
            {"id", 5},
            {"partner_id", 7},
            {"label", "Squat"},
            {"assessment_type", "Multiple Choice"},
            {"assessment_series_id", nullptr},
            {"cues", Json::array({"Stand tall."})},
            {"description", "About squats"},
            {"available_assessment_values",
             Json::array({{{"id", 51}, {"description", "Low"}, {"assessment_id", 5}, {"value", "1"}},
                          {{"id", 52}, {"description", "High"}, {"assessment_id", 5}, {"value", "3"}}})},
            {"is_bilateral", bilateral},
            {"assessment_question", question}};
        server.on("GET", "/api/v1/assessments/5", FixtureResponse{200, Json{{"result", assessment}}.dump()});
    }
    // The information sheet comes up by itself over an assessment step; its close button shows
    // with the theme entry of kSheetCloseTheme.
    void closeInfoSheet()
    {
        // Waits for the route and not just for a text, since the sheet lies over a step that has
        // texts of its own.
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-info"; }))
            << shown().toStdString();
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Stand tall.")));
        // Once the sheet has come in, its close button takes the tap.
        ASSERT_TRUE(ui.waitUntil([&] { return ui.tap(QStringLiteral("Close")); }));
        // The caller's next taps are meant for the step, so the sheet must have left the top
        // first.
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "relief-flow"; }));
    }
    static inline const QString kSheetCloseTheme =
        QStringLiteral(R"({"colors": {"show_assessment_preview_close_icon": true}})");
    QString shown() const { return ui.visibleTexts().join(QStringLiteral(" | ")); }

    FixtureServer server;
    std::mutex mutex;
    std::deque<std::string> steps;
};

TEST_F(ReliefUiTest, InfographicContinuesToTheSuccessPageAndAnotherCircuitStartsAgain)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    answer("43", R"({"type": "Infographic", "id": 0})");
    // The node is null although a page is given. The flow must end on the node alone: the
    // confirmation message appears and assessment 5 is never fetched.
    answer("null", R"({"type": "Assessment", "id": 5})");
    answer("43", R"({"type": "Infographic", "id": 0})");
    openWelcome();
    EXPECT_TRUE(ui.findByName(QStringLiteral("A bit of context to let them know what they're in for.")));
    EXPECT_EQ(server.requestCount(), 0) << "the welcome page asks nothing";
    // Each route is named by the heading it shows, the flow's by its step's (a title known only
    // after the route arrived reaches its pane a moment after it was said).
    EXPECT_TRUE(ui.waitUntil([&] { return ui.routeTitleAround(QStringLiteral("GET STARTED")) == "Welcome message"; }))
        << ui.routeTitleAround(QStringLiteral("GET STARTED")).toStdString();

    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    // The flow is one route for the relief id, whichever step it is showing.
    EXPECT_EQ(runtime->navigator().top(), ReliefFlowPage::route(7));
    EXPECT_TRUE(ui.waitUntil([&] { return ui.routeTitleAround(QStringLiteral("CONTINUE")) == "Infographic"; }))
        << ui.routeTitleAround(QStringLiteral("CONTINUE")).toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("CONTINUE")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirmation message"))) << shown().toStdString();
    EXPECT_TRUE(ui.waitUntil([&] {
        return ui.routeTitleAround(QStringLiteral("LEAVE FOR NOW")) == "Confirmation message";
    })) << ui.routeTitleAround(QStringLiteral("LEAVE FOR NOW")).toStdString();
    EXPECT_TRUE(ui.findByName(QStringLiteral("LEAVE FOR NOW")));
    EXPECT_EQ(runtime->navigator().depth(), 2) << "steps replace one another in the flow page";

    ASSERT_TRUE(ui.tap(QStringLiteral("TRY ANOTHER MOVE")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    // One request for the start, one for CONTINUE and one for the new circuit. Fetching the
    // assessment would have made it four.
    ASSERT_EQ(server.requestCount(), 3);
    // A start sends node 0, CONTINUE sends the 43 that came with the first step, and another
    // circuit goes back to 0 instead of carrying on from the end.
    EXPECT_EQ(body(0), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 43, "assessment_values": {}})"));
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));
}

TEST_F(ReliefUiTest, BackToTheWelcomePageAndAgainShowsTheSameStepWithoutARequest)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Only one step is queued, so a second request would get a 500 and the infographic would not
    // come back.
    answer("43", R"({"type": "Infographic", "id": 0})");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic")));
    runtime->navigator().pop();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Welcome message")));
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic")));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ReliefUiTest, LeaveForNowLeavesTheModule)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The very first reply ends the flow, so the confirmation message comes straight after GET
    // STARTED.
    answer("null", "null");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("LEAVE FOR NOW"))) << shown().toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("LEAVE FOR NOW")));
    // Leaving from the last page must reach the host as one pop, not just step back to the welcome
    // page.
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
}

// The assessment step hands its value to the flow: nothing is submitted on its own, no counter
// moves, and the next request carries the answer under the assessment's id.
TEST_F(ReliefUiTest, AnAssessmentStepSendsItsAnswerWithTheNextRequest)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serveAssessment(false, "How deep?");
    // Node 40 comes with the assessment, so it is the node the answer must be sent from.
    answer("40", R"({"type": "Assessment", "id": 5})");
    answer("null", "null");
    openWelcome(kSheetCloseTheme);
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    closeInfoSheet();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("High"))) << shown().toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("High")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirm"))) << shown().toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirmation message"))) << shown().toStdString();

    // The fetch of the assessment is in the log as well, so the POSTs are counted on their own.
    // The two are the start and the answered step.
    ASSERT_EQ(posts().size(), 2u) << "no submission of its own";
    EXPECT_EQ(posts()[1].path, "/api/v1/relief/7/next_page");
    // The key is the assessment's id as a string, and the value is that of "High", not its option
    // id 52.
    EXPECT_EQ(Json::parse(posts()[1].body), Json::parse(R"({"current_node": 40, "assessment_values": {"5": "3"}})"));

    ASSERT_TRUE(ui.tap(QStringLiteral("LEAVE FOR NOW")));
    // The counters reach the host as JSON text in the first argument, so it is parsed before
    // comparing. They stay at 0 although an assessment was answered.
    ASSERT_TRUE(ui.waitUntil([&] { return !host.argumentsOf(QStringLiteral("receiveResult")).isEmpty(); }));
    EXPECT_EQ(Json::parse(host.argumentsOf(QStringLiteral("receiveResult")).front().toString().toStdString()),
              Json::parse(R"({"assessmentsStarted": 0, "assessmentsSubmitted": 0, "exercisesViewed": 0,)"
                          R"( "workoutsStarted": 0, "workoutsCompleted": 0})"));
}

// The flow takes one value per assessment: a bilateral assessment is asked there once, as a
// one-sided one (no side in its question, "Confirm"), and its one value moves the flow on.
TEST_F(ReliefUiTest, ABilateralAssessmentStepIsAskedOnceWithoutASide)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The {side} marker must vanish along with one of the spaces around it, leaving "your hip".
    serveAssessment(true, "How far does your {side} hip turn?");
    answer("40", R"({"type": "Assessment", "id": 5})");
    // The next step is an infographic, not the end, so its text proves that a single Confirm was
    // enough to move on.
    answer("41", R"({"type": "Infographic", "id": 0})");
    openWelcome(kSheetCloseTheme);
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    closeInfoSheet();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("How far does your hip turn?"))) << shown().toStdString();
    EXPECT_FALSE(ui.findByName(QStringLiteral("Left"))) << shown().toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("High")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirm"))) << shown().toStdString();
    EXPECT_FALSE(ui.findByName(QStringLiteral("Confirm Side")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    ASSERT_EQ(posts().size(), 2u);
    // A single value and no pair for left and right, just as for a one-sided assessment.
    EXPECT_EQ(Json::parse(posts()[1].body), Json::parse(R"({"current_node": 40, "assessment_values": {"5": "3"}})"));
}

// The exercise step: the player with the flow's action in place of the next exercise; forward
// moves the flow on (no preview), and the next request carries the step's node and no new value.
// An exercise id beyond what a JS number holds exactly reaches the player whole, so it plays.
class ReliefExerciseUiTest : public ReliefUiTest, public ::testing::WithParamInterface<qint64>
{};

TEST_P(ReliefExerciseUiTest, AnExerciseStepMovesTheFlowOnWithoutAPreview)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The id is put into the path and the JSON as decimal text, so the test itself never rounds
    // it.
    const std::string id = std::to_string(GetParam());
    // Only the exact id is registered. If the large one passed through a double,
    // 1152921504606846977 would become 1152921504606846976, the request would go to another path
    // and "Cat Cow" would not appear.
    server.on("GET", "/api/v1/partner_exercises/" + id,
              FixtureResponse{200, R"({"result": {"id": )" + id + R"(, "name": "Cat Cow", "is_bilateral": false,
                  "recommended_duration": 60, "exercise_video": "", "exercise_image": "",
                  "exercise_audio_cue": "", "exercise_audio_name": "", "exercise_cues": []}})"});
    answer("41", R"({"type": "Prescription", "id": )" + id + "}");
    answer("null", "null");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Cat Cow"))) << shown().toStdString();
    EXPECT_TRUE(ui.waitUntil([&] { return ui.routeTitleAround(QStringLiteral("Next")) == "Cat Cow"; }))
        << ui.routeTitleAround(QStringLiteral("Next")).toStdString();
    // The tap is repeated until it is taken, as the button may not accept it at once.
    ASSERT_TRUE(ui.waitUntil([&] { return ui.tap(QStringLiteral("Next")); })) << shown().toStdString();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirmation message"))) << shown().toStdString();
    // GET READY must be absent here; together with the depth check below, it shows that no preview
    // came between the steps.
    EXPECT_FALSE(ui.findByName(QStringLiteral("GET READY")));
    EXPECT_EQ(runtime->navigator().depth(), 2) << "nothing pushed between steps";
    // The start, the fetch of the exercise and the move to the next step.
    ASSERT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 41, "assessment_values": {}})"));
}

// An ordinary id and 2^60 + 1. Doubles near 2^60 are 256 apart, so the second one cannot survive a
// conversion.
INSTANTIATE_TEST_SUITE_P(Ids, ReliefExerciseUiTest, ::testing::Values(qint64{41}, (qint64{1} << 60) + 1));

// An exercise without a set duration ends as soon as its count-down starts (once its video is
// ready): the flow moves on by itself, exactly once, with the step's node.
TEST_F(ReliefUiTest, AnExerciseWithoutDurationMovesTheFlowOnAsItsCountDownStarts)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // A playable file is needed, because the count-down waits for the video. The directory macro
    // is a string literal joined to the file name when compiling.
    QFile video(QStringLiteral(ZUNO_SAMPLE_MEDIA_DIR "/exercise-cat-cow.mp4"));
    ASSERT_TRUE(video.open(QIODevice::ReadOnly));
    FixtureResponse media{200, video.readAll().toStdString(), "video/mp4"};
    media.ranges = true;
    server.on("GET", "/media/cat-cow.mp4", media);
    // The video's address contains the server's base URL, so this reply can only be put together
    // at run time. The duration of 0 is what makes the exercise end at once.
    server.on("GET", "/api/v1/partner_exercises/54",
              FixtureResponse{200, R"({"result": {"id": 54, "name": "Cat-Cow Breathing", "is_bilateral": false,
                  "recommended_duration": 0, "exercise_video": ")" +
                                       server.baseUrl().toStdString() + R"(/media/cat-cow.mp4", "exercise_image": "",
                  "exercise_audio_cue": "", "exercise_audio_name": "", "exercise_cues": []}})"});
    answer("220", R"({"type": "Prescription", "id": 54})");
    answer("230", R"({"type": "Infographic", "id": 3})");
    // This step is meant to stay unused. If the exercise ended twice, the second move would take
    // it and replace the infographic with the confirmation message.
    answer("null", "null");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    // Nothing is tapped after GET STARTED. The long limit leaves time for the video to load before
    // the count-down starts.
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"), std::chrono::seconds(15))) << shown().toStdString();

    // The condition is never true, so this waits the full 1.5 seconds, and its result is ignored
    // on purpose.
    ui.waitUntil([] { return false; }, std::chrono::milliseconds(1500)); // a second end would move on again
    EXPECT_TRUE(ui.findByName(QStringLiteral("Infographic"))) << shown().toStdString();
    // The exercise and its video are fetched by GET, perhaps in several requests, so only the
    // POSTs can be counted exactly.
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(Json::parse(posts()[1].body), Json::parse(R"({"current_node": 220, "assessment_values": {}})"));
    EXPECT_EQ(runtime->navigator().depth(), 2) << "nothing pushed between steps";
}

// A failed step shows the error screen; back on the welcome page, GET STARTED asks for it again.
TEST_F(ReliefUiTest, AFailedStepShowsTheErrorScreenAndIsAskedAgainOnReentry)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openWelcome(); // nothing queued: the server answers 500
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Something went wrong."))) << shown().toStdString();

    runtime->navigator().pop();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Welcome message")));
    // Queued only now, as the first request would otherwise have taken it and not failed.
    answer("43", R"({"type": "Infographic", "id": 0})");
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    // A step that loaded is kept when the user goes back, but a failed one is not, so a second
    // request is due here.
    ASSERT_EQ(server.requestCount(), 2);
    // The failure must not move the flow on: both requests start from the same node with the same
    // values.
    EXPECT_EQ(body(1), body(0)) << "the same request again";
}

} // namespace
