#include "api_client_error.h"
#include "resources/assessments_resource.h"
#include "resources/prescriptions_resource.h"
#include "resources/relief_resource.h"
#include "zuno_api.h"

#include "client_error_text.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zuno;
using rec::Json;
using zuno::test::clientErrorOf;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;

namespace {

using QueryList = std::vector<std::pair<std::string, std::string>>;

// The lists are empty, but the record still reads as an assessment, which is all the request tests
// need.
const char *assessmentBody = R"({"id": 7, "partner_id": 2, "label": "Deep squat", "assessment_type": "Drop-down",
    "cues": [], "description": "d", "available_assessment_values": [], "is_bilateral": false})";

// Leaves out the media fields and the duration, which the reader accepts as absent.
const char *exerciseBody = R"({"id": 41, "name": "Cat cow", "is_bilateral": false, "exercise_cues": []})";

// Takes JSON text and puts it in unquoted: [] gives {"result": []}. As nothing is parsed or
// reformatted, a test knows the exact body that an error text will quote.
std::string resultOf(const std::string &result)
{
    return R"({"result": )" + result + "}";
}

class ResourcesTest : public ::testing::Test
{
protected:
    std::shared_ptr<ZunoApi> client(const QString &base = {})
    {
        // An empty base stands for the fixture server's own address; a test passes a base to add a
        // path or a query to it.
        return std::make_shared<ZunoApi>(QStringLiteral("key-1"), base.isEmpty() ? server.baseUrl() : base, network);
    }
    std::shared_ptr<Network> network = std::make_shared<Network>();
    FixtureServer server;
};

// Every operation with its request and its label: a status failure and an unreadable 200.
TEST_F(ResourcesTest, EveryOperationNamesItsLabelInBothFailureTexts)
{
    auto api = client();
    struct Operation
    {
        std::string method;
        std::string path;
        QString label;
        // Starts a new request on each invocation, so the loop can run the same operation again
        // after changing the server's answer. The lambdas refer to the local api, which therefore
        // has to outlive the list.
        std::function<void()> call;
        bool readsBody = true;
    };
    const std::vector<Operation> operations = {
        {"GET", "/api/v1/assessments", QStringLiteral("GET /assessments"),
         [&] { runTask(api->assessmentsResource().getAssessments()); }},
        {"GET", "/api/v1/assessments/7", QStringLiteral("GET /assessments/7"),
         [&] { runTask(api->assessmentsResource().getAssessment(7)); }},
        {"GET", "/api/v1/assessments_dimensions", QStringLiteral("GET /api/v1/assessments_dimensions"),
         [&] { runTask(api->assessmentsResource().getAssessmenstDimensions()); }},
        {"GET", "/api/v1/assessment_values", QStringLiteral("GET /api/v1/assessment_values"),
         [&] { runTask(api->assessmentsResource().getUserAssessmentsValues(QStringLiteral("u"))); }},
        {"POST", "/api/v1/assessment_values", QStringLiteral("POST /api/v1/assessment_values"),
         [&] { runTask(api->assessmentsResource().submitAssessmentValue(Json::object(), QStringLiteral("u"))); },
         false},
        {"GET", "/api/v1/body_segments/body_segment_exercises",
         QStringLiteral("GET /body_segments/body_segment_exercises"),
         [&] { runTask(api->prescriptionsResource().getBodySegmentExercises(QStringLiteral("u"))); }},
        {"GET", "/api/v1/partner_exercises/41", QStringLiteral("GET /api/v1/partner_exercises/41"),
         [&] { runTask(api->prescriptionsResource().getPrescribedExercise(41)); }},
        {"POST", "/api/v1/relief/12/next_page", QStringLiteral("POST /api/v1/relief/:reliefId/next_page"),
         [&] { runTask(api->reliefResource().nextPage({}, 0, 12)); }},
    };
    for (const auto &op : operations) {
        server.on(op.method, op.path, FixtureResponse{500, "oops"});
        EXPECT_EQ(clientErrorOf(op.call), op.label + QStringLiteral(" returned status 500 with the following response: "
                                                                    "\"oops\""));
        if (op.readsBody) {
            server.on(op.method, op.path, FixtureResponse{200, "not json"});
            EXPECT_EQ(clientErrorOf(op.call), op.label + QStringLiteral(" returned invalid response \"not json\""));
            // Valid JSON of the wrong shape must give the same kind of text as a body that is not
            // JSON at all. The raw body is quoted as it came, without escaping its inner quotes.
            server.on(op.method, op.path, FixtureResponse{200, R"({"result": "text"})"});
            EXPECT_EQ(clientErrorOf(op.call),
                      op.label + QStringLiteral(" returned invalid response \"{\"result\": \"text\"}\""));
        } else {
            // For the submission the status decides alone, so a 200 with an unreadable body is a
            // success.
            server.on(op.method, op.path, FixtureResponse{200, "not json"});
            EXPECT_EQ(clientErrorOf(op.call), QStringLiteral("<no error>")) << "no body is read on success";
            // Success for this operation means 200, not the whole 2xx range: a 201 is reported as
            // a failure. The envelope cases for HttpClient accept a 201.
            server.on(op.method, op.path, FixtureResponse{201, "created"});
            EXPECT_EQ(clientErrorOf(op.call),
                      op.label + QStringLiteral(" returned status 201 with the following response: \"created\""));
        }
    }
    EXPECT_EQ(&api->assessmentsResource(), &api->assessmentsResource()) << "one resource per client";
}

TEST_F(ResourcesTest, AssessmentRequests)
{
    // The base has a path and a query to show what happens to them. The answers are registered
    // without /prefix, so the calls succeed only if the operation's path replaces the base path;
    // HttpClient, in contrast, keeps it.
    auto api = client(server.baseUrl() + QStringLiteral("/prefix?tenant=3"));
    auto &resource = api->assessmentsResource();
    server.on("GET", "/api/v1/assessments", FixtureResponse{200, resultOf(std::string("[") + assessmentBody + "]")});
    server.on("GET", "/api/v1/assessments/7", FixtureResponse{200, resultOf(assessmentBody)});
    // A 404 for a single assessment means that there is none and becomes nullopt, not an error.
    server.on("GET", "/api/v1/assessments/8", FixtureResponse{404, R"({"error": "no such assessment"})"});
    server.on("GET", "/api/v1/assessment_values",
              FixtureResponse{200, resultOf(R"([{"id": 1, "user_id": "a&b=c", "zuno_user_id": 5, "partner_id": 2,
                                                 "assessment_id": 7, "value": "3"}])")});
    server.on("GET", "/api/v1/assessments_dimensions",
              FixtureResponse{200, resultOf(R"({"assessment_series": [], "assessment_categories": []})")});

    const auto all = runTask(resource.getAssessments());
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].label, QStringLiteral("Deep squat"));
    const auto one = runTask(resource.getAssessment(7));
    ASSERT_TRUE(one.has_value());
    // The list and the single request serve the same record, so both ways of reading must give
    // equal values.
    EXPECT_EQ(*one, all[0]);
    EXPECT_EQ(runTask(resource.getAssessment(8)), std::nullopt);
    const auto values = runTask(resource.getUserAssessmentsValues(QStringLiteral("a&b=c")));
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].assessmentId, 7);
    EXPECT_TRUE(runTask(resource.getAssessmenstDimensions()).assessmentCategories.isEmpty());

    const auto requests = server.requests();
    // Five calls made five requests, so nothing was repeated. Index 2 is the request for
    // assessment 8, and 3 and 4 are the values and the dimensions.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].path, "/api/v1/assessments");
    EXPECT_EQ(requests[0].query, "tenant=3") << "without parameters the base query stays";
    EXPECT_EQ(requests[1].path, "/api/v1/assessments/7");
    EXPECT_EQ(requests[3].path, "/api/v1/assessment_values");
    // The user id contains & and = on purpose. Sent without encoding, a&b=c would arrive as two
    // parameters, user_id=a and b=c.
    EXPECT_EQ(requests[3].queryItems, (QueryList{{"user_id", "a&b=c"}})) << "one parameter, replacing the base query";
    EXPECT_EQ(requests[4].path, "/api/v1/assessments_dimensions");
    for (const auto &request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.header("authorization"), "Apikey key-1");
    }
}

TEST_F(ResourcesTest, SubmissionBodyIsAnArrayOfOneObject)
{
    auto api = client();
    // An empty body is enough here, because the submission does not read it.
    server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, ""});
    runTask(api->assessmentsResource().submitAssessmentValue(Json{{"17", "3"}}, QStringLiteral("a&b=c")));
    runTask(api->assessmentsResource().submitAssessmentValue(
        Json{{"5", Json{{"left_value", "1"}, {"right_value", "2"}}}}, QStringLiteral("u")));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Compares the exact text, so key order and the enclosing array count too. The user id needs
    // no URL encoding here because it travels in the body, and the query stays empty.
    EXPECT_EQ(requests[0].body, R"([{"user_id":"a&b=c","assessment_values":{"17":"3"}}])");
    EXPECT_EQ(requests[1].body, R"([{"user_id":"u","assessment_values":{"5":{"left_value":"1","right_value":"2"}}}])");
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_EQ(requests[0].query, "");
}

TEST_F(ResourcesTest, PrescriptionRequests)
{
    auto api = client();
    auto &resource = api->prescriptionsResource();
    Json segments = Json::array();
    segments.push_back(Json{{"body_segment_id", 3},
                            {"status", "RED"},
                            {"label", "Neck"},
                            {"prescribed_execises", Json::array({Json::parse(exerciseBody)})}});
    segments.push_back(
        Json{{"body_segment_id", 6}, {"status", "GREEN"}, {"label", "Hips"}, {"prescribed_execises", Json::array()}});
    server.on("GET", "/api/v1/body_segments/body_segment_exercises", FixtureResponse{200, resultOf(segments.dump())});
    server.on("GET", "/api/v1/partner_exercises/41", FixtureResponse{200, resultOf(exerciseBody)});
    server.on("GET", "/api/v1/partner_exercises/42", FixtureResponse{404, "{}"});

    const auto read = runTask(resource.getBodySegmentExercises(QStringLiteral("a&b=c")));
    ASSERT_EQ(read.size(), 2) << "the resource keeps every segment";
    EXPECT_EQ(read[1].bodySegmentId, 6);
    EXPECT_EQ(runTask(resource.getPrescribedExercise(41))->name, QStringLiteral("Cat cow"));
    EXPECT_EQ(runTask(resource.getPrescribedExercise(42)), std::nullopt);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].queryItems, (QueryList{{"user_id", "a&b=c"}, {"exclude_all_equipment", "true"}}));
    EXPECT_EQ(requests[1].path, "/api/v1/partner_exercises/41");
    EXPECT_EQ(requests[1].query, "") << "the id request has no query";

    // One bad record spoils the whole list; the text quotes the start of the raw body.
    segments[0]["prescribed_execises"][0].erase("is_bilateral");
    server.on("GET", "/api/v1/body_segments/body_segment_exercises", FixtureResponse{200, resultOf(segments.dump())});
    EXPECT_EQ(clientErrorOf([&] { runTask(resource.getBodySegmentExercises(QStringLiteral("u"))); }),
              QStringLiteral("GET /body_segments/body_segment_exercises returned invalid response \"") +
                  QString::fromStdString(resultOf(segments.dump()).substr(0, 200)) + QLatin1Char('"'));
}

TEST_F(ResourcesTest, ReliefNextPage)
{
    auto api = client();
    server.on("POST", "/api/v1/relief/12/next_page",
              FixtureResponse{200, resultOf(R"({"node_id": 20, "page": {"type": "Prescription", "id": 41}})")});
    const auto first = runTask(api->reliefResource().nextPage({}, 0, 12));
    EXPECT_EQ(first, (api::ReliefResponse{20, api::Page{api::PageType::prescription, 41}}));
    // Just the request matters here, so the result is dropped; the body it sent is checked below
    // as requests[1].
    runTask(api->reliefResource().nextPage({{QStringLiteral("5"), QStringLiteral("3")}}, 40, 12));

    // Has no page key at all, and a null node id. Both must come back as nullopt, the same as a
    // step that was never filled in.
    server.on("POST", "/api/v1/relief/12/next_page", FixtureResponse{200, resultOf(R"({"node_id": null})")});
    const auto last = runTask(api->reliefResource().nextPage({}, 41, 12));
    EXPECT_EQ(last.nodeId, std::nullopt);
    EXPECT_EQ(last.page, std::nullopt);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v1/relief/12/next_page");
    // An empty set of values is sent as {}, neither left out nor null, and a current node of 0 is
    // sent like any other number.
    EXPECT_EQ(requests[0].body, R"({"current_node":0,"assessment_values":{}})");
    EXPECT_EQ(requests[1].body, R"({"current_node":40,"assessment_values":{"5":"3"}})");
    EXPECT_EQ(requests[0].header("content-type"), "application/json");

    // A page type the reader does not know makes the whole response invalid; the step is not
    // returned with its page left empty.
    server.on("POST", "/api/v1/relief/12/next_page",
              FixtureResponse{200, resultOf(R"({"node_id": 30, "page": {"type": "Video", "id": 1}})")});
    // The label keeps the placeholder :reliefId, not the 12 that was requested, so the text is the
    // same for all relief ids.
    EXPECT_TRUE(clientErrorOf([&] {
                    runTask(api->reliefResource().nextPage({}, 20, 12));
                }).startsWith(QStringLiteral("POST /api/v1/relief/:reliefId/next_page returned invalid response")));
}

TEST_F(ResourcesTest, ARequestOutlivesItsClient)
{
    auto api = client();
    // The delay of 200 keeps the answer back until after the client has been released below.
    server.on("GET", "/api/v1/assessments",
              FixtureResponse{200, resultOf(std::string("[") + assessmentBody + "]"), "application/json", false, 200});
    auto task = api->assessmentsResource().getAssessments();
    api.reset(); // the client and its resources are gone; the request holds what it needs
    // Getting the one assessment shows that the answer was still received and read after the
    // release. The task is moved because it cannot be copied.
    EXPECT_EQ(runTask(std::move(task)).size(), 1);
}

} // namespace
