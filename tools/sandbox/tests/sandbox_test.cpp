// Starts the sandbox on a free loopback port and reads its endpoints over HTTP.

#include "running_sandbox.h"
#include "sandbox.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using Json = nlohmann::ordered_json;
using zuno::sandbox::Sandbox;
using zuno::sandbox::SandboxOptions;
using zuno::sandbox::test::RunningSandbox;

// All tests share one server, so submitted answers outlive the test that sent them. The submission
// test stores them under an id that no other test reads.
class SandboxTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        running_ = new RunningSandbox("test-key");
        sandbox_ = &running_->sandbox();
        // Stops the suite's setup with a clear failure when the server did not start, instead of
        // leaving the first sign to a failed request.
        ASSERT_TRUE(sandbox_->isListening());
    }

    static void TearDownTestSuite()
    {
        // The destructor joins the serving thread, so no request is still running once the
        // pointers are cleared.
        delete running_;
        running_ = nullptr;
        sandbox_ = nullptr;
    }

    // A new client for each call keeps tests from sharing connection state. The key goes with each
    // request it sends, so tests that need another key, or none, build a plain client instead.
    static httplib::Client client()
    {
        httplib::Client c("127.0.0.1", sandbox_->port());
        c.set_default_headers({{"Authorization", "Apikey test-key"}});
        return c;
    }

    // A wrong status is recorded but the body is still parsed and returned, so the caller's checks
    // go on. A failed connection gives JSON null. A body that is not JSON makes parse throw, which
    // gtest reports as a failure of the test.
    static Json getJson(const std::string &path, int expectedStatus = 200)
    {
        auto res = client().Get(path.c_str());
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // Json, so the check is followed by an early return that guards the use of res.
        EXPECT_TRUE(res) << path;
        if (!res)
            return nullptr;
        EXPECT_EQ(res->status, expectedStatus) << path << ": " << res->body;
        return Json::parse(res->body);
    }

    // Follows the same rules as getJson. The failure message also shows the body sent, which tells
    // apart the cases of a loop over many bodies.
    static Json postJson(const std::string &path, const std::string &body, int expectedStatus = 200)
    {
        auto res = client().Post(path.c_str(), body, "application/json");
        EXPECT_TRUE(res) << path;
        if (!res)
            return nullptr;
        EXPECT_EQ(res->status, expectedStatus) << path << ": " << body << " -> " << res->body;
        return Json::parse(res->body);
    }

    // The start of links made for a client that sends its usual Host header, and also the one
    // expected when the Host cannot be used.
    static std::string origin() { return "http://127.0.0.1:" + std::to_string(sandbox_->port()); }

    static RunningSandbox *running_;
    static Sandbox *sandbox_;
};

RunningSandbox *SandboxTest::running_ = nullptr;
Sandbox *SandboxTest::sandbox_ = nullptr;

// These endpoints answer with a result member and no success member. A new endpoint belongs in the
// list whose style it answers in, as the checks differ.
const std::vector<std::string> kClientAPaths{
    "/api/v1/theme",
    "/api/v1/assessments",
    "/api/v1/assessments/1",
    "/api/v1/assessments_dimensions",
    "/api/v1/assessment_values?user_id=u",
    "/api/v1/body_segments/body_segment_exercises?user_id=u&exclude_all_equipment=true",
    "/api/v1/partner_exercises/42",
};

// These answers carry a success flag beside the result, so a failure can arrive with status 200
// and must be read from the body.
const std::vector<std::string> kClientBPaths{
    "/api/v1/exercises/equipment",
    "/api/v1/workout_templates/attributes",
    "/api/v1/workout_templates/list?user_id=u",
    "/api/v1/workout_templates/301/generate_workout?user_id=u",
    "/api/v1/workout_templates/generate_workout_from_attributes",
    "/api/v1/movement_health/score?user_id=u",
    "/api/v1/body_segments/user_body_flags?user_id=u",
};

void collectMediaLinks(const Json &json, const std::string &prefix, std::set<std::string> &links)
{
    if (json.is_string() && json.get<std::string>().rfind(prefix, 0) == 0)
        links.insert(json.get<std::string>().substr(prefix.size() - std::string("/media/").size()));
    // Looping over a plain value such as a string yields that value itself once, so without the
    // is_structured test the recursion would not end.
    for (const auto &item : json)
        if (json.is_structured())
            collectMediaLinks(item, prefix, links);
}

TEST_F(SandboxTest, ApiNeedsTheKeyInTheAuthorizationHeaderWhateverTheNameCase)
{
    struct Case
    {
        httplib::Headers headers;
        int status;
    };
    // The word Apikey and the key are compared exactly, while the header's name may be in any
    // case, as HTTP has it. Two Authorization headers are refused even when one holds the right
    // key, so the outcome does not hang on which is read first.
    const std::vector<Case> cases{
        {{}, 401},
        {{{"Authorization", "Apikey wrong-key"}}, 401},
        {{{"Authorization", "apikey test-key"}}, 401},
        {{{"Authorization", "Apikey test-key "}}, 200}, // trailing blanks are not part of a header value
        {{{"Authorization", "Apikey test-keyX"}}, 401},
        {{{"Authorization", "Apikey test-key"}, {"Authorization", "Apikey other"}}, 401},
        {{{"authorization", "Apikey test-key"}}, 200},
        {{{"AUTHORIZATION", "Apikey test-key"}}, 200},
    };
    // The endpoint that does not exist shows that the key is checked before routing: it answers
    // 401 without the right key and 404 only with it.
    for (const std::string &path : {std::string("/api/v1/assessments"), std::string("/api/v1/exercises/equipment"),
                                    std::string("/api/v1/no-such-endpoint")}) {
        for (const Case &c : cases) {
            httplib::Client plain("127.0.0.1", sandbox_->port());
            auto res = plain.Get(path.c_str(), c.headers);
            ASSERT_TRUE(res);
            const int expected = c.status == 200 && path == "/api/v1/no-such-endpoint" ? 404 : c.status;
            EXPECT_EQ(res->status, expected) << path;
            // A refusal must not echo the key that was sent, nor give away the expected one.
            EXPECT_EQ(res->body.find("wrong-key"), std::string::npos);
            EXPECT_EQ(res->body.find("test-key"), std::string::npos);
            // This form of parse returns a discarded value on bad input instead of throwing, so
            // the remaining cases still run.
            EXPECT_FALSE(Json::parse(res->body, nullptr, false).is_discarded()) << res->body;
        }
    }
}

TEST_F(SandboxTest, ABusyPortIsRefused)
{
    SandboxOptions options;
    options.port = sandbox_->port();
    // This guards the socket options set in the Sandbox constructor: with the library's port
    // sharing, the second bind could succeed.
    Sandbox second(options);
    EXPECT_FALSE(second.bind());
}

TEST_F(SandboxTest, EveryEndpointAnswersInItsClientsStyleAndEveryMediaLinkLoadsWithoutTheKey)
{
    // A set, so that a file linked from several endpoints is loaded once.
    std::set<std::string> media;
    const std::string prefix = origin() + "/media/";
    for (const std::string &path : kClientAPaths) {
        const Json body = getJson(path);
        ASSERT_TRUE(body.is_object()) << path;
        EXPECT_TRUE(body.contains("result")) << path;
        EXPECT_FALSE(body.contains("success")) << path;
        collectMediaLinks(body, prefix, media);
    }
    for (const std::string &path : kClientBPaths) {
        const Json body = getJson(path);
        ASSERT_TRUE(body.is_object()) << path;
        // A missing flag reads as false here, so it fails just as a false one does.
        EXPECT_EQ(body.value("success", false), true) << path;
        EXPECT_TRUE(body.contains("result")) << path;
        collectMediaLinks(body, prefix, media);
    }
    // Without this, a fault in gathering links would leave the set empty and the loop below would
    // pass without loading anything.
    EXPECT_GT(media.size(), 20u);
    httplib::Client plain("127.0.0.1", sandbox_->port());
    for (const std::string &path : media) {
        auto res = plain.Get(path.c_str());
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_GT(res->body.size(), 100u) << path;
    }
    // Covers declared files that none of the visited endpoints links to.
    EXPECT_TRUE(sandbox_->missingMedia().empty());
}

TEST_F(SandboxTest, MediaAnswersRangesAndOnlyDeclaredNames)
{
    httplib::Client plain("127.0.0.1", sandbox_->port());
    auto whole = plain.Get("/media/exercise-glute-bridge.mp4");
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->status, 200);
    EXPECT_EQ(whole->get_header_value("Content-Type"), "video/mp4");
    EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");

    // Both ends of a byte range are included, so 100-199 is 100 bytes and matches substr(100,
    // 100).
    auto part = plain.Get("/media/exercise-glute-bridge.mp4", {{"Range", "bytes=100-199"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, whole->body.substr(100, 100));
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 100-199/" + std::to_string(whole->body.size()));

    // A range without a start asks for the end of the file, here its last 10 bytes.
    auto tail = plain.Get("/media/exercise-glute-bridge.mp4", {{"Range", "bytes=-10"}});
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->body, whole->body.substr(whole->body.size() - 10));

    // The media route takes a single name of one or more letters, digits, dots, underscores and
    // hyphens, so a further slash, plain or encoded, or an empty name matches no route. README.md
    // does fit the pattern and is refused because it is not a declared file.
    for (const char *path : {"/media/../CMakeLists.txt", "/media/%2e%2e%2fCMakeLists.txt", "/media/README.md",
                             "/media/", "/media/exercise-glute-bridge.mp4/x"}) {
        auto res = plain.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

TEST_F(SandboxTest, LinksFollowTheHostTheRequestCameIn)
{
    struct Case
    {
        std::string host;
        std::string expectedOrigin;
    };
    // A well-formed host, including an IPv6 address in brackets, is used in links as it came. One
    // with a slash, quotes or a blank falls back to the server's own address, so such text does
    // not end up inside a link.
    const std::vector<Case> cases{
        {"localhost:9999", "http://localhost:9999"},
        {"[::1]:8080", "http://[::1]:8080"},
        {"10.0.2.2:8080", "http://10.0.2.2:8080"},
        {"evil.example/\"><x", origin()},
        {"a b", origin()},
    };
    for (const Case &c : cases) {
        httplib::Client plain("127.0.0.1", sandbox_->port());
        auto res = plain.Get("/api/v1/partner_exercises/41", {{"Authorization", "Apikey test-key"}, {"Host", c.host}});
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        const Json body = Json::parse(res->body);
        EXPECT_EQ(body["result"]["exercise_video"], c.expectedOrigin + "/media/exercise-cat-cow.mp4") << c.host;
    }
}

TEST_F(SandboxTest, SubmittedValuesAreReadBackPerUserAndBadSubmissionsAreRefused)
{
    // A user the server has not seen gets an empty list, not an error.
    EXPECT_EQ(getJson("/api/v1/assessment_values?user_id=fresh-user")["result"], Json::array());
    postJson(
        "/api/v1/assessment_values",
        R"([{"user_id": "fresh-user", "assessment_values": {"2": {"left_value": "3", "right_value": "4"}, "10": "2"}}])");
    // Names only assessment 10, so 10 must change from "2" to "1" without a second row, while 2
    // keeps both its sides.
    postJson("/api/v1/assessment_values", R"([{"user_id": "fresh-user", "assessment_values": {"10": "1"}}])");

    const Json values = getJson("/api/v1/assessment_values?user_id=fresh-user")["result"];
    ASSERT_EQ(values.size(), 2u);
    // Rows are ordered by the number of the assessment; ordered as text, 10 would come before 2.
    EXPECT_EQ(values[0]["assessment_id"], 2);
    EXPECT_EQ(values[0]["value"], nullptr);
    EXPECT_EQ(values[0]["left_value"], "3");
    EXPECT_EQ(values[0]["right_value"], "4");
    EXPECT_EQ(values[1]["assessment_id"], 10);
    EXPECT_EQ(values[1]["value"], "1");
    EXPECT_EQ(values[1]["user_id"], "fresh-user");
    EXPECT_TRUE(values[1]["id"].is_number_integer());
    EXPECT_TRUE(values[1]["zuno_user_id"].is_number_integer());
    EXPECT_EQ(getJson("/api/v1/assessment_values?user_id=other-user")["result"], Json::array());
    // Nothing is submitted for this user here: its three answers are saved when the Sandbox is
    // constructed.
    EXPECT_EQ(getJson("/api/v1/assessment_values?user_id=sample-user-progress")["result"].size(), 3u);

    // The bodies are, in order: not JSON, not an array, an empty array, two entries, no user id, a
    // user id that is not text, no answers, an unknown assessment, a key that is not a number, an
    // answer that is not text, and a two-sided answer with one side missing.
    for (
        const std::string body : {
            "not json",
            R"({"user_id": "u", "assessment_values": {"1": "2"}})",
            R"([])",
            R"([{"user_id": "u", "assessment_values": {"1": "2"}}, {"user_id": "u", "assessment_values": {"1": "2"}}])",
            R"([{"assessment_values": {"1": "2"}}])",
            R"([{"user_id": 5, "assessment_values": {"1": "2"}}])",
            R"([{"user_id": "u", "assessment_values": {}}])",
            R"([{"user_id": "u", "assessment_values": {"999": "2"}}])",
            R"([{"user_id": "u", "assessment_values": {"one": "2"}}])",
            R"([{"user_id": "u", "assessment_values": {"1": 2}}])",
            R"([{"user_id": "u", "assessment_values": {"2": {"left_value": "1"}}}])",
        }) {
        const Json answer = postJson("/api/v1/assessment_values", body, 400);
        EXPECT_TRUE(answer.contains("error")) << body;
    }
    // Several of the refused bodies name user u, so the empty list shows that nothing was stored
    // before the refusal.
    EXPECT_EQ(getJson("/api/v1/assessment_values?user_id=u")["result"], Json::array());
    // Leaving out user_id is an error, unlike naming an unknown user.
    getJson("/api/v1/assessment_values", 400);
}

TEST_F(SandboxTest, UnknownIdsAnswerInTheirClientsStyle)
{
    getJson("/api/v1/assessments/99", 404);
    getJson("/api/v1/partner_exercises/1", 404);
    // Twenty nines do not fit in 64 bits, so an id too large to convert must be answered like any
    // unknown one.
    getJson("/api/v1/assessments/99999999999999999999", 404);
    // This endpoint reports the unknown id in the body, with status 200 and success false.
    const Json missing = getJson("/api/v1/workout_templates/999/generate_workout?user_id=u");
    EXPECT_EQ(missing["success"], false);
    EXPECT_TRUE(missing["error_message"].is_string());
}

TEST_F(SandboxTest, ReliefFlowWalksToItsEndByNode)
{
    // Node 0 asks for the first page. Each node_id that comes back is sent as the next
    // current_node, until a null one ends the flow.
    long long node = 0;
    std::vector<std::string> types;
    // If the flow never ended, types would hold ten entries and the comparison below would fail.
    for (int step = 0; step < 10; ++step) {
        // The doubled braces make an object with the single member "11". The same answers go with
        // each step, including the first.
        const Json body = Json{{"current_node", node}, {"assessment_values", {{"11", "2"}}}};
        const Json result = postJson("/api/v1/relief/1/next_page", body.dump())["result"];
        if (result["node_id"].is_null())
            break;
        ASSERT_TRUE(result["node_id"].is_number_integer());
        types.push_back(result["page"]["type"]);
        node = result["node_id"];
    }
    EXPECT_EQ(types, (std::vector<std::string>{"Assessment", "Prescription", "Prescription", "Infographic"}));

    // An unknown flow is 404, while a known flow with a bad body is 400: an unknown node, a node
    // written as 10.0 instead of a whole number, an answer that is not text, and no answers at
    // all.
    postJson("/api/v1/relief/77/next_page", R"({"current_node": 0, "assessment_values": {}})", 404);
    postJson("/api/v1/relief/1/next_page", R"({"current_node": 12345, "assessment_values": {}})", 400);
    postJson("/api/v1/relief/1/next_page", R"({"current_node": 10.0, "assessment_values": {}})", 400);
    postJson("/api/v1/relief/1/next_page", R"({"current_node": 10, "assessment_values": {"11": 2}})", 400);
    postJson("/api/v1/relief/1/next_page", R"({"current_node": 10})", 400);
}

TEST_F(SandboxTest, WorkoutFromAttributesFollowsTheAnswers)
{
    // %20 is a space and %5B1%5D is [1], so the last parameter is available_equipment[1]=1.
    const Json workout = getJson("/api/v1/workout_templates/generate_workout_from_attributes?duration=30&area_of_body="
                                 "Lower%20Body&modality=Strength&user_id=u&available_equipment%5B1%5D=1")["result"];
    const Json &body = workout["workout_template_body"];
    EXPECT_EQ(body["workout_name"], "30-Minute Lower Body Strength");
    EXPECT_EQ(body["workout_duration"], 30);
    EXPECT_EQ(body["workout_area_of_body"], "Lower Body");
    EXPECT_EQ(body["workout_modality"], "Strength");
    EXPECT_EQ(body["required_equipment_labels"], Json::array({"Dumbbells"}));
    EXPECT_EQ(body["workout_blocks"][1]["number_of_repetitions"], 3);

    const Json without = getJson("/api/v1/workout_templates/generate_workout_from_attributes?duration=30&area_of_body="
                                 "Lower%20Body&modality=Strength")["result"];
    // With no equipment in the request the list of labels is still there, but empty.
    EXPECT_EQ(without["workout_template_body"]["required_equipment_labels"], Json::array());

    // The two refusals differ: a modality that cannot be served gives status 200 with success
    // false, while a duration that is not a whole number gives 400.
    EXPECT_EQ(getJson("/api/v1/workout_templates/generate_workout_from_attributes?modality=Yoga")["success"], false);
    getJson("/api/v1/workout_templates/generate_workout_from_attributes?duration=20.5", 400);
}

TEST_F(SandboxTest, TemplateListIsFilteredByTags)
{
    const Json all = getJson("/api/v1/workout_templates/list?user_id=u")["result"];
    const Json recommended = getJson("/api/v1/workout_templates/list?user_id=u&tags=recommended")["result"];
    EXPECT_GT(all.size(), recommended.size());
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(recommended.empty());
    for (const Json &t : recommended)
        EXPECT_NE(std::find(t["tags"].begin(), t["tags"].end(), "recommended"), t["tags"].end());
    // A tag that no template has gives an empty list, neither an error nor the whole list.
    EXPECT_EQ(getJson("/api/v1/workout_templates/list?user_id=u&tags=nothing-has-this")["result"], Json::array());
}

// The demo reaches every case the pages draw differently.
TEST_F(SandboxTest, SampleContentShowsTheCasesThePagesDrawApart)
{
    EXPECT_EQ(getJson("/api/v1/movement_health/score?user_id=u")["result"]["movement_health_score"], 73);
    EXPECT_TRUE(getJson("/api/v1/movement_health/score?user_id=user-without-score")["result"]["movement_health_score"]
                    .is_null());
    std::set<std::string> statuses;
    const Json flags = getJson("/api/v1/body_segments/user_body_flags?user_id=u")["result"];
    for (const Json &flag : flags)
        statuses.insert(flag["status"].get<std::string>());
    // Compared as sets, so repeats do not matter, but a missing status or an additional one fails.
    EXPECT_EQ(statuses, (std::set<std::string>{"GREEN", "YELLOW", "RED", "PENDING"}));

    bool withoutPicture = false;
    const Json templates = getJson("/api/v1/workout_templates/list?user_id=u")["result"];
    // A template without a picture leaves the member out altogether, so its absence is what
    // counts.
    for (const Json &t : templates)
        withoutPicture = withoutPicture || !t.contains("link_to_image");
    EXPECT_TRUE(withoutPicture);

    // Relief 3: a bilateral assessment, then an exercise without a set duration, then an infographic.
    const Json first =
        postJson("/api/v1/relief/3/next_page", R"({"current_node": 0, "assessment_values": {}})")["result"];
    // The flow's page is followed by its id, and whether the assessment is bilateral is read from
    // the assessment itself.
    const Json assessment = getJson("/api/v1/assessments/" + std::to_string(first["page"]["id"].get<int>()))["result"];
    EXPECT_EQ(assessment["is_bilateral"], true) << assessment.dump();
    // The node is written out here instead of being taken from the first answer, so a change to
    // this flow's node ids has to be made here too.
    const Json second =
        postJson("/api/v1/relief/3/next_page", R"({"current_node": 210, "assessment_values": {"2": "3"}})")["result"];
    ASSERT_EQ(second["page"]["type"], "Prescription");
    const Json exercise =
        getJson("/api/v1/partner_exercises/" + std::to_string(second["page"]["id"].get<int>()))["result"];
    // An exercise without a set duration is sent with 0.
    EXPECT_EQ(exercise["recommended_duration"], 0) << exercise.dump();
}

} // namespace
