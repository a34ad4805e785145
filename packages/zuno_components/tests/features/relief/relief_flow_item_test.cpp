/*
 * Exercises the items that the relief pages bind to, attached to a container with a fixture
 * server, a navigator and a host platform that counts its pops. An item gets its relief id first
 * and is then attached; from there its state changes as replies arrive, so tests wait for a step
 * kind together with the state of its content. Steps come from a queue of POST replies, while an
 * assessment or exercise is fetched by a GET of its own. One step may therefore take two requests,
 * and the checks on what the flow sent look at the POSTs alone.
 */
#include "features/relief/domain/relief_routes.h"
#include "features/relief/presentation/relief_flow_item.h"
#include "features/relief/presentation/relief_welcome_item.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "services/host_providers.h"

#include "records/codecs.h"
#include "support/async.h"
#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zuno;
using namespace zuno::relief;
using rec::Json;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::RecordedRequest;
using zuno::test::waitUntil;

namespace {

// Takes whatever JSON the test gives, so it can also build an answer whose values are no object,
// which the flow must refuse.
AssessmentAnswer answerOf(Json values)
{
    return AssessmentAnswer(rec::jsonValue(std::move(values)));
}

// The node id goes in unquoted and the type quoted. The node and the page's id are separate
// numbers even where they match, as in step("41", "Prescription", 41).
std::string step(const char *nodeId, const char *type, int id)
{
    return std::string(R"({"result": {"node_id": )") + nodeId + R"(, "page": {"type": ")" + type + R"(", "id": )" +
           std::to_string(id) + "}}}";
}

// Counts the requests to close the module's screen, so a test can tell one pop from none.
class CountingPlatform final : public HostPlatform
{
public:
    void popModuleScreen() override { ++pops; }
    int pops = 0;
};

// The controllers as the pages use them, without drawing: a container with the server's
// configuration, the navigator and a host platform.
class ReliefControllerTest : public ::testing::Test
{
protected:
    // The overrides hold plain pointers to the navigator and the platform, so both members must
    // outlive the container.
    ReliefControllerTest()
        : navigator(ReliefPage::route(12)),
          container(std::make_unique<Container>(std::vector<Override>{
              navigatorProvider.overrideWithValue(&navigator), hostPlatformProvider.overrideWithValue(&platform)}))
    {
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("k");
        changes.apiBaseUrl = server.baseUrl();
        container->read(moduleKeysManagerProvider.notifier())->replace(changes);
        container->flush();
        server.on("POST", "/api/v1/relief/12/next_page", [this](const RecordedRequest &) {
            std::lock_guard lock(mutex);
            // An empty queue answers 500. Tests use this to make a step fail on purpose, and an
            // unplanned request shows up as the error step.
            if (steps.empty())
                return FixtureResponse{500, "{}"};
            FixtureResponse r{200, steps.front()};
            steps.pop_front();
            return r;
        });
        // Made bilateral on purpose, with {side} in the question: the flow asks it once, so the
        // item must show "How far does your hip turn?" and a record that is no longer bilateral.
        const Json assessment = {
            {"id", 5},
            {"partner_id", 7},
            {"label", "Hip Rotation"},
            {"assessment_type", "Multiple Choice"},
            {"assessment_series_id", nullptr},
            {"cues", Json::array()},
            {"description", ""},
            {"available_assessment_values",
             Json::array({{{"id", 51}, {"description", "High"}, {"assessment_id", 5}, {"value", "3"}}})},
            {"is_bilateral", true},
            {"assessment_question", "How far does your {side} hip turn?"}};
        server.on("GET", "/api/v1/assessments/5", FixtureResponse{200, Json{{"result", assessment}}.dump()});
        server.on("GET", "/api/v1/partner_exercises/41",
                  FixtureResponse{200, R"({"result": {"id": 41, "name": "Cat Cow", "is_bilateral": false,
                      "recommended_duration": 60, "exercise_video": "", "exercise_image": "",
                      "exercise_audio_cue": "", "exercise_audio_name": "", "exercise_cues": []}})"});
        // An exercise that cannot be fetched, so that the step itself arrives while its content
        // fails.
        server.on("GET", "/api/v1/partner_exercises/404", FixtureResponse{404, "{}"});
    }
    void answer(std::string body)
    {
        std::lock_guard lock(mutex);
        steps.push_back(std::move(body));
    }
    // The id is set before attaching, so the first request is already for this flow. It is a
    // double, as the item takes it, which lets a test pass numbers that are no ids.
    std::unique_ptr<ReliefFlowItem> openFlow(double reliefId = 12)
    {
        auto flow = std::make_unique<ReliefFlowItem>();
        flow->setReliefId(reliefId);
        flow->attach(*container);
        return flow;
    }
    // Waits for the kind and, for the two kinds that fetch something, for the content's state too.
    // For other kinds the content argument is ignored. With an assessment or prescription the
    // caller should name the state, since the default matches while the content is still loading.
    static bool settledAt(ReliefFlowItem &flow, ReliefFlowItem::Kind kind,
                          ReliefFlowItem::Content content = ReliefFlowItem::ContentLoading)
    {
        const bool withContent = kind == ReliefFlowItem::Assessment || kind == ReliefFlowItem::Prescription;
        return waitUntil([&] { return flow.kind() == kind && (!withContent || flow.content() == content); });
    }
    // The server also records the GETs for assessments and exercises. Without them, index i is the
    // i-th step request of the flow.
    std::vector<RecordedRequest> posts() const
    {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest &r : server.requests())
            if (r.method == "POST")
                out.push_back(r);
        return out;
    }
    Json body(std::size_t i) const { return Json::parse(posts().at(i).body); }

    FixtureServer server;
    CountingPlatform platform;
    Navigator navigator;
    // Held by pointer so that a test can end the container while its items live on. Being declared
    // after the navigator and the platform, it is also destroyed before them.
    std::unique_ptr<Container> container;
    std::mutex mutex;
    std::deque<std::string> steps;
};

// One flow through every kind of step: what the page binds to at each, and what each
// operation sends.
TEST_F(ReliefControllerTest, EachStepShowsItsContentAndItsOperationMovesTheFlowOn)
{
    // Each operation below uses up one of these replies, in this order; the last belongs to the
    // new circuit after success.
    answer(step("40", "Assessment", 5));
    answer(step("41", "Prescription", 41));
    answer(step("42", "Infographic", 0));
    answer(R"({"result": {"node_id": null, "page": null}})");
    answer(step("40", "Assessment", 5));
    auto flow = openFlow();
    int stepChanges = 0;
    QObject::connect(flow.get(), &ReliefFlowItem::stepChanged, [&] { ++stepChanges; });
    EXPECT_EQ(flow->kind(), ReliefFlowItem::Loading);

    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Assessment, ReliefFlowItem::ContentReady));
    EXPECT_EQ(flow->stepId(), 5);
    // At least one, not an exact count: the test does not fix how many signals a step takes until
    // its content is ready.
    EXPECT_GE(stepChanges, 1);
    ASSERT_TRUE(flow->assessment().valid());
    EXPECT_EQ(flow->assessment().record().assessmentQuestion, QStringLiteral("How far does your hip turn?"))
        << "asked once, without a side";
    EXPECT_FALSE(flow->assessment().record().isBilateral);
    // Only the content of the current step is valid; after the move to the prescription the two
    // swap roles.
    EXPECT_FALSE(flow->prescribedExercise().valid());

    flow->answer(answerOf(Json{{"5", "3"}}));
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Prescription, ReliefFlowItem::ContentReady));
    ASSERT_TRUE(flow->prescribedExercise().valid());
    EXPECT_EQ(flow->prescribedExercise().name(), QStringLiteral("Cat Cow"));
    EXPECT_EQ(flow->prescribedExerciseName(), QStringLiteral("Cat Cow"));
    EXPECT_FALSE(flow->assessment().valid());

    // Finishing the exercise brings no values, so the third body has node 41 with the answer from
    // the assessment unchanged.
    flow->exerciseFinished();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Infographic));
    flow->continueFlow();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Success));
    flow->tryAnotherMove();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Assessment, ReliefFlowItem::ContentReady));

    ASSERT_EQ(posts().size(), 5u);
    EXPECT_EQ(body(0), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 40, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 41, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(body(3), Json::parse(R"({"current_node": 42, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(body(4), Json::parse(R"({"current_node": 0, "assessment_values": {"5": "3"}})"));

    flow->leaveForNow();
    EXPECT_TRUE(waitUntil([&] { return platform.pops == 1; })) << "the host pops the module's screen";
}

// An operation acts on its own step only: a second tap while the next step loads, or a late
// end of an exercise, would otherwise ask the server again for the node just finished.
TEST_F(ReliefControllerTest, AnOperationOutsideItsStepAsksNothing)
{
    answer(step("42", "Infographic", 0));
    answer(step("43", "Assessment", 5));
    auto flow = openFlow();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Infographic));
    // None of these three belongs to an infographic step, and each would send a POST if it were
    // let through.
    flow->answer(answerOf(Json{{"5", "1"}}));
    flow->exerciseFinished();
    flow->tryAnotherMove();
    zuno::test::processEvents();
    EXPECT_EQ(posts().size(), 1u) << "not the step of any of these";
    EXPECT_EQ(flow->kind(), ReliefFlowItem::Infographic);

    // The second call finds the flow loading and is dropped. Otherwise it would send node 42
    // again, and there would be three posts instead of two.
    flow->continueFlow();
    flow->continueFlow(); // a double tap
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Assessment, ReliefFlowItem::ContentReady));
    zuno::test::processEvents();
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 42, "assessment_values": {}})"));
    EXPECT_TRUE(container->read(reliefValuesProvider(12)).isEmpty()) << "the stray answer was not kept";

    // On its own step, an answer that is none asks nothing either.
    flow->answer(AssessmentAnswer());
    // The array is JSON but no object of values, so it is refused just like the empty answer
    // before it, and the step stays.
    flow->answer(answerOf(Json::array({"1"})));
    zuno::test::processEvents();
    EXPECT_EQ(posts().size(), 2u);
    EXPECT_EQ(flow->kind(), ReliefFlowItem::Assessment);
    EXPECT_TRUE(container->read(reliefValuesProvider(12)).isEmpty());
}

// The step's content has states of its own: its failure shows the error screen inside the
// flow, which keeps its step.
TEST_F(ReliefControllerTest, AnExerciseThatCannotBeLoadedFailsInsideTheStep)
{
    // The page's id 404 is the exercise the server does not have; the step request itself
    // succeeds, so the kind stays Prescription.
    answer(step("41", "Prescription", 404));
    auto flow = openFlow();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Prescription, ReliefFlowItem::ContentFailed));
    EXPECT_EQ(flow->stepId(), 404);
    EXPECT_FALSE(flow->prescribedExercise().valid());
    EXPECT_EQ(flow->prescribedExerciseName(), QString());
}

// The exercise reaches the player as the record the server sent: an id beyond 2^53, which a
// JS number cannot hold, is the player's id still.
TEST_F(ReliefControllerTest, TheExerciseKeepsAnIdBeyondWhatADoubleHolds)
{
    // 9007199254740993, the first whole number a double cannot hold; it would be rounded to
    // 9007199254740992. The step's body is written out below because step() takes an int, too
    // narrow for it.
    const qint64 far = (qint64{1} << 53) + 1;
    server.on("GET", "/api/v1/partner_exercises/" + std::to_string(far),
              FixtureResponse{200, R"({"result": {"id": )" + std::to_string(far) + R"(, "name": "Far Away",
                  "is_bilateral": false, "exercise_cues": []}})"});
    answer(R"({"result": {"node_id": 41, "page": {"type": "Prescription", "id": )" + std::to_string(far) + "}}}");
    auto flow = openFlow();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Prescription, ReliefFlowItem::ContentReady));
    ASSERT_TRUE(flow->prescribedExercise().valid());
    // Compared through the record's integer id; a comparison as doubles could not tell the two
    // numbers apart.
    EXPECT_EQ(flow->prescribedExercise().record().id, far);
    EXPECT_EQ(flow->prescribedExerciseName(), QStringLiteral("Far Away"));
}

TEST_F(ReliefControllerTest, AReliefIdThatIsNoIdShowsTheErrorStepAndAsksNothing)
{
    // 1.5 is no whole number, 1e300 is far beyond 64 bits, and -0.25 would become 0 if it were
    // simply cut off. Each must give the error step before any request is sent.
    for (const double id : {1.5, 1e300, -0.25}) {
        auto flow = openFlow(id);
        zuno::test::processEvents();
        EXPECT_EQ(flow->kind(), ReliefFlowItem::Error) << id;
    }
    EXPECT_EQ(server.requestCount(), 0);
}

// The welcome page opens the flow page once; a flow whose request failed asks again.
TEST_F(ReliefControllerTest, GetStartedOpensTheFlowPageFromTheWelcomePageOnly)
{
    ReliefWelcomeItem welcome;
    welcome.setReliefId(12);
    // Ties the item to the welcome page's route, so that it can tell whether its page is still on
    // top.
    welcome.setRouteId(navigator.topRouteId());
    welcome.attach(*container);

    welcome.getStarted();
    welcome.getStarted(); // the flow page is on top now
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), ReliefFlowPage::route(12));
    EXPECT_EQ(server.requestCount(), 0) << "the flow page asks, not the welcome page";

    {
        // The item is destroyed at the end of this block, but the failed state stays in the
        // container and is what the next visit starts from.
        auto flow = openFlow(); // nothing queued: the step fails
        ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Error));
    }
    // Back on the welcome page; with the flow page still on top, the button would do nothing.
    navigator.pop();
    answer(step("42", "Infographic", 0));
    welcome.getStarted();
    auto flow = openFlow();
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Infographic));
    // Exactly two posts: going back in and opening the page again must together ask only once.
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(body(1), body(0)) << "the failed request again";
}

// Items may outlive the module's container (the engine goes after it): their operations then
// do nothing.
TEST_F(ReliefControllerTest, ControllersOutlivingTheirContainerDoNothing)
{
    answer(step("42", "Infographic", 0));
    auto flow = openFlow();
    ReliefWelcomeItem welcome;
    welcome.setReliefId(12);
    welcome.attach(*container);
    ASSERT_TRUE(settledAt(*flow, ReliefFlowItem::Infographic));

    // Both items are still alive and were attached to this container. From here each call must
    // return without reaching it, the navigator or the platform.
    container.reset();
    flow->continueFlow();
    flow->tryAnotherMove();
    flow->answer(answerOf(Json{{"5", "1"}}));
    flow->leaveForNow();
    flow->setReliefId(13);
    welcome.getStarted();
    zuno::test::processEvents();
    EXPECT_EQ(platform.pops, 0);
    EXPECT_EQ(navigator.depth(), 1);
    // The one post is the step loaded before the container went.
    EXPECT_EQ(posts().size(), 1u);
}

} // namespace
