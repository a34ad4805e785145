/*
 * Runs the relief flow in a container against a local HTTP fixture server, then checks two
 * functions without any server: one maps the controller's state to the step shown, the other turns
 * an assessment's values into texts. A test queues its replies in the order the flow will ask for
 * them, listens to the step provider, which sends the first request, and waits for loading to end
 * before it goes on. The recorded bodies then show which node and which answers each request
 * carried. The reply queue is shared by the test and the server's handler, so both touch it under
 * the mutex.
 */
#include "features/relief/domain/relief_flow_controller.h"
#include "features/relief/domain/relief_step.h"
#include "features/relief/presentation/relief_flow_item.h"
#include "persistence/module_keys.h"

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
using K = ReliefStep::Kind;

namespace {

// The node id is pasted in unquoted, so "40" becomes the number 40, while the type gets quotes:
// step("40", "Assessment", 5) gives {"result": {"node_id": 40, "page": {"type": "Assessment",
// "id": 5}}}.
std::string step(const char *nodeId, const char *type, int id)
{
    return std::string(R"({"result": {"node_id": )") + nodeId + R"(, "page": {"type": ")" + type + R"(", "id": )" +
           std::to_string(id) + "}}}";
}

class ReliefFlowControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key and the base URL must be set before a test first reads the flow, because its
        // first request is already built from them.
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("key-1");
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
        server.on("POST", "/api/v1/relief/12/next_page", [this](const RecordedRequest &) {
            std::lock_guard lock(mutex);
            // With no reply queued the server answers 500, so a request the test did not plan for
            // ends in the error state instead of repeating an earlier reply.
            if (answers.empty())
                return FixtureResponse{500, "{}"};
            FixtureResponse r = answers.front();
            answers.pop_front();
            return r;
        });
    }
    // Replies are used up first in, first out, one for each POST to relief 12.
    void answer(std::string body, int status = 200)
    {
        std::lock_guard lock(mutex);
        answers.push_back(FixtureResponse{status, std::move(body)});
    }

    // Waits until loading ends and returns the state, be it a value or an error; the caller
    // asserts which. It may be called right after an operation because the controller is expected
    // to be loading by the time the operation returns, so the former step is not mistaken for the
    // new one. A timeout records a failure but still returns the state.
    AsyncValue<api::ReliefResponse> settled()
    {
        EXPECT_TRUE(waitUntil([&] { return !container.read(reliefFlowControllerProvider(12)).isLoading(); }));
        return container.read(reliefFlowControllerProvider(12));
    }
    std::shared_ptr<ReliefFlowController> controller()
    {
        return container.read(reliefFlowControllerProvider(12).notifier());
    }
    // The index counts requests from 0 in order of arrival, and at() throws if that request was
    // not made.
    Json body(std::size_t i) const { return Json::parse(server.requests().at(i).body); }

    // The server comes before the container, so it is built first and is still there when the
    // container is destroyed.
    FixtureServer server;
    Container container;
    std::mutex mutex;
    std::deque<FixtureResponse> answers;
};

// Each request names the node of the reply before it. With replies for nodes 40, 41, 42 and 43 the
// five bodies carry current_node 0, 40, 41, 42 and 43.
TEST_F(ReliefFlowControllerTest, RequestsCarryTheFinishedNodeAndEveryAnswerSoFar)
{
    answer(step("40", "Assessment", 5));
    answer(step("41", "Prescription", 8));
    answer(step("42", "Assessment", 5));
    answer(step("43", "Infographic", 0));
    // The node is null although the page is a valid one: the end of the flow is decided by the
    // node alone.
    answer(R"({"result": {"node_id": null, "page": {"type": "Assessment", "id": 1}}})");

    auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::loading);
    ASSERT_TRUE(settled().hasValue());
    // The fields after the kind are the page's id and then the node: assessment 5 at node 40.
    EXPECT_EQ(container.read(reliefStepProvider(12)), (ReliefStep{K::assessment, 5, 40}));

    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("3")}});
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::loading) << "between steps";
    settled();
    EXPECT_EQ(container.read(reliefStepProvider(12)), (ReliefStep{K::prescription, 8, 41}));

    controller()->fetchNextPage(); // the exercise step gives no values
    settled();
    // The key "5" is answered a second time. The answers hold one value for each key, so "4" takes
    // the place of "3" in the requests from here on.
    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("4")}});
    settled();
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::infographic);
    controller()->fetchNextPage(); // CONTINUE on the infographic step
    settled();
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::success) << "no node, whatever the page";

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests[0].path, "/api/v1/relief/12/next_page");
    EXPECT_EQ(requests[0].header("authorization"), "Apikey key-1");
    // This body is compared as raw text, so the order of keys and the spacing count; the later
    // ones are parsed before they are compared.
    EXPECT_EQ(requests[0].body, R"({"current_node":0,"assessment_values":{}})") << "keys in this order";
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 40, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 41, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(body(3), Json::parse(R"({"current_node": 42, "assessment_values": {"5": "4"}})")) << "replaced";
    EXPECT_EQ(body(4), Json::parse(R"({"current_node": 43, "assessment_values": {"5": "4"}})"));
    EXPECT_EQ(controller()->newValues(), (QMap<QString, QString>{{"5", "4"}}));
}

// A restart drops the node but not the answers: the third request carries current_node 0 together
// with {"5": "2"} from the first circuit.
TEST_F(ReliefFlowControllerTest, AnotherCircuitStartsFromNodeZeroWithTheAnswersKept)
{
    answer(step("40", "Assessment", 5));
    answer(R"({"result": {"node_id": null, "page": null}})");
    answer(step("40", "Assessment", 5));
    auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    settled();
    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("2")}});
    settled();
    ASSERT_EQ(container.read(reliefStepProvider(12)).kind, K::success);
    controller()->restart();
    settled();
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::assessment);
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 0, "assessment_values": {"5": "2"}})"));
}

TEST_F(ReliefFlowControllerTest, ANewConfigurationStartsTheFlowAgainWithTheAnswersKept)
{
    answer(step("40", "Assessment", 5));
    answer(step("41", "Prescription", 8));
    answer(step("40", "Assessment", 5));
    auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    settled();
    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("3")}});
    settled();

    ModuleKeys::Changes changes;
    // Only the key is set. The third request still reaches the fixture server, so a field left
    // unset in the changes keeps its former value.
    changes.apiKey = QStringLiteral("key-2");
    container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    container.flush();
    // The change alone throws the flow back to loading, with no call to the controller. It had
    // reached node 41, yet the next request starts at 0.
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::loading);
    settled();
    ASSERT_EQ(server.requestCount(), 3);
    EXPECT_EQ(server.requests()[2].header("authorization"), "Apikey key-2");
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 0, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(container.read(reliefStepProvider(12)), (ReliefStep{K::assessment, 5, 40}));
}

// A single reply is queued, so a second request would get the 500 and the step would no longer be
// the assessment.
TEST_F(ReliefFlowControllerTest, KeptAliveWithoutWatchersAndNotRequestedAgain)
{
    answer(step("40", "Assessment", 5));
    {
        auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
        settled();
    }
    // The first listener is gone here; running the events gives a disposal the chance to happen
    // before the second listener arrives.
    zuno::test::processEvents();
    auto again = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    EXPECT_EQ(container.read(reliefStepProvider(12)), (ReliefStep{K::assessment, 5, 40}));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ReliefFlowControllerTest, FailuresEndInTheErrorStateAndKeepTheAnswers)
{
    answer(step("40", "Assessment", 5));
    answer("{}", 500);
    auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    settled();
    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("3")}});
    const auto failed = settled();
    ASSERT_TRUE(failed.hasError());
    // The error text names the route with its placeholder, not with the id 12.
    EXPECT_TRUE(failed.errorText().contains(QStringLiteral("/api/v1/relief/:reliefId/next_page")))
        << failed.errorText().toStdString();
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::error);
    // The values handed over with the request that failed are kept as well, not just those of
    // steps that succeeded.
    EXPECT_EQ(controller()->newValues().value(QStringLiteral("5")), QStringLiteral("3"));

    // After the error there is no current node to continue from.
    controller()->fetchNextPage();
    // Read without waiting: had the call started a request, the state would be loading here
    // instead of an error.
    EXPECT_TRUE(container.read(reliefFlowControllerProvider(12)).hasError());
    EXPECT_EQ(server.requestCount(), 2);
}

// The flow has no retry control: re-entering it asks again for the step that failed, with its
// node and every answer so far. A flow with a step, or not visited yet, asks nothing.
TEST_F(ReliefFlowControllerTest, ReenteringAFailedFlowAsksAgainForTheStepThatFailed)
{
    // Failures and steps alternate: the first request and the one after node 40 fail, and each is
    // followed by the reply its repeat will get.
    answer("{}", 500);
    answer(step("40", "Assessment", 5));
    answer("{}", 500);
    answer(step("41", "Infographic", 0));
    auto page = container.listen(reliefStepProvider(12), [](const ReliefStep &) {});
    ASSERT_TRUE(settled().hasError()) << "the first step failed";

    reenterReliefFlow(container, 12);
    EXPECT_EQ(container.read(reliefStepProvider(12)).kind, K::loading);
    ASSERT_TRUE(settled().hasValue());
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));

    controller()->fetchNextPage(QMap<QString, QString>{{QStringLiteral("5"), QStringLiteral("3")}});
    ASSERT_TRUE(settled().hasError()) << "a later step failed";
    reenterReliefFlow(container, 12);
    ASSERT_TRUE(settled().hasValue());
    // The repeat carries node 40 and the answer given with the failed call, so the user need not
    // answer again.
    EXPECT_EQ(body(3), Json::parse(R"({"current_node": 40, "assessment_values": {"5": "3"}})"));
    EXPECT_EQ(container.read(reliefStepProvider(12)), (ReliefStep{K::infographic, 0, 41}));

    // Flow 12 now holds a step and flow 13 was not opened. Neither call may add to the four
    // requests, and the second must not even create a controller for 13.
    reenterReliefFlow(container, 12);
    reenterReliefFlow(container, 13);
    zuno::test::processEvents();
    EXPECT_EQ(server.requestCount(), 4) << "a step is shown as it was";
    EXPECT_FALSE(container.exists(reliefFlowControllerProvider(13)));
}

TEST_F(ReliefFlowControllerTest, UnreadableStepsAreErrors)
{
    // These are an unknown page type, an id sent as text, a fractional node, a result that is no
    // object, and a body that is no JSON. They come with status 200, so the error has to arise
    // from reading the body.
    const std::vector<std::string> bad = {
        R"({"result": {"node_id": 1, "page": {"type": "Video", "id": 1}}})",
        R"({"result": {"node_id": 1, "page": {"type": "Assessment", "id": "1"}}})",
        R"({"result": {"node_id": 1.5, "page": null}})",
        R"({"result": []})",
        "nope",
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // Each body gets a relief id of its own, 100 to 104, and so a fresh controller; one kept
        // from the case before would still hold that case's error.
        const qint64 reliefId = 100 + static_cast<qint64>(i);
        server.on("POST", "/api/v1/relief/" + std::to_string(reliefId) + "/next_page", FixtureResponse{200, bad[i]});
        auto page = container.listen(reliefStepProvider(reliefId), [](const ReliefStep &) {});
        ASSERT_TRUE(waitUntil([&] { return !container.read(reliefFlowControllerProvider(reliefId)).isLoading(); }));
        const auto state = container.read(reliefFlowControllerProvider(reliefId));
        EXPECT_TRUE(state.hasError()) << bad[i];
        EXPECT_TRUE(state.errorText().contains(QStringLiteral(":reliefId"))) << state.errorText().toStdString();
    }
}

TEST(ReliefStepRules, WhatTheFlowPageShows)
{
    using R = api::ReliefResponse;
    const auto data = [](R r) { return AsyncValue<R>::data(std::move(r)); };
    struct Case
    {
        AsyncValue<R> state;
        ReliefStep step;
    };
    // The cases fix which rule wins. Loading hides a value still held while refreshing, a missing
    // node means success whatever the page, and a node without a page is an error that keeps the
    // node, here 40, with page id 0.
    const std::vector<Case> cases = {
        {AsyncValue<R>::loading(), {K::loading}},
        {data(R{40, api::Page{api::PageType::assessment, 5}}).refreshing(), {K::loading}},
        {AsyncValue<R>::error(std::make_exception_ptr(std::runtime_error("x"))), {K::error}},
        {data(R{std::nullopt, api::Page{api::PageType::prescription, 5}}), {K::success}},
        {data(R{std::nullopt, std::nullopt}), {K::success}},
        {data(R{40, std::nullopt}), {K::error, 0, 40}},
        {data(R{40, api::Page{api::PageType::assessment, 5}}), {K::assessment, 5, 40}},
        {data(R{41, api::Page{api::PageType::prescription, 8}}), {K::prescription, 8, 41}},
        {data(R{42, api::Page{api::PageType::infographic, 0}}), {K::infographic, 0, 42}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reliefStepOf(c.state), c.step) << ::testing::PrintToString(c.step);
}

// The flow sends texts: an answer's text as it stands (a number the user picked stays the text
// it was, "0.1" or a 64-bit value, never a double); a value of another kind goes as its JSON text
// rather than blank; values that are no object are no answer.
TEST(ReliefStepRules, AnAnswersValuesAreSentAsTexts)
{
    // 9007199254740993 is 2^53 + 1; passed through a double it would come out as 9007199254740992,
    // so an unchanged text proves no conversion took place.
    const auto values = reliefValuesOf(rec::jsonValue(Json{{"5", "3"},
                                                           {"6", "left"},
                                                           {"8", "9007199254740993"},
                                                           {"9", "0.1"},
                                                           {"10", 7},
                                                           {"11", {{"left_value", "1"}, {"right_value", "2"}}}}));
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (QMap<QString, QString>{{"5", "3"},
                                               {"6", "left"},
                                               {"8", "9007199254740993"},
                                               {"9", "0.1"},
                                               {"10", "7"},
                                               {"11", R"({"left_value":"1","right_value":"2"})"}}));
    // An empty object is still an answer, with no values in it, unlike the wrong kinds below,
    // which give no result at all.
    EXPECT_EQ(reliefValuesOf(rec::jsonValue(Json::object())), (QMap<QString, QString>{}));
    for (const Json &wrong : {Json(), Json(3), Json("5"), Json::array({"3"})})
        EXPECT_FALSE(reliefValuesOf(rec::jsonValue(wrong))) << wrong.dump();
    EXPECT_FALSE(reliefValuesOf(rec::JsonValue())) << "a null";
}

} // namespace
