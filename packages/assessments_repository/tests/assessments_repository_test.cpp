/*
 * Runs AssessmentsRepository against a fixture server that answers over HTTP, so request order,
 * query encoding, bodies and error translation are checked end to end. SetUp registers good
 * answers for the three GET routes, and a test registers a route again to replace the answer it
 * cares about. runTask waits for a coroutine's result, while failureOf turns a thrown error into a
 * failure name and a cause that can be compared. Requests recorded by the server show what was
 * really sent.
 */
#include "api_client_error.h"
#include "assessments_repository.h"

#include "support/async.h"
#include "support/failure_outcome.h"
#include "support/fixture_server.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zuno;
using rec::Json;
using zuno::test::failureOf;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::RecordedRequest;
using zuno::test::resultBody;
using zuno::test::runTask;

namespace {

// Builds one assessment as the server would send it, labelled from its id: 3 becomes "A3". Without
// a series the field is present but null, whereas without a thumbnail the key is left out
// altogether, so both forms of a missing value reach the parser.
Json assessmentJson(qint64 id, std::optional<qint64> serieId, bool thumbnail = true)
{
    Json a = Json::parse(R"({"partner_id": 2, "assessment_type": "Multiple Choice", "cues": [], "description": "d",
                             "available_assessment_values": [], "is_bilateral": false})");
    a["id"] = id;
    a["label"] = "A" + std::to_string(id);
    if (thumbnail)
        a["assessment_thumbnail"] = "https://x/" + std::to_string(id) + ".jpg";
    a["assessment_series_id"] = serieId ? Json(*serieId) : Json(nullptr);
    return a;
}

// Builds a whole answer body with one value row for each id; an empty list means the user has
// answered nothing. The "result" wrapper is already added here, so callers hand the string to the
// response without resultBody. Only the assessment id differs between rows.
std::string valuesFor(std::initializer_list<qint64> assessmentIds)
{
    Json values = Json::array();
    for (const qint64 id : assessmentIds)
        values.push_back(Json{{"id", 1},
                              {"user_id", "u"},
                              {"zuno_user_id", 9},
                              {"partner_id", 2},
                              {"assessment_id", id},
                              {"value", "3"}});
    return Json{{"result", values}}.dump();
}

class AssessmentsRepositoryTest : public ::testing::Test
{
protected:
    // Assessments 1 and 2 share series 101, 3 has no series, and 4 has neither series nor
    // thumbnail. No values exist by default, so a test that expects marks has to replace that
    // route.
    void SetUp() override
    {
        Json all = Json::array({assessmentJson(1, 101), assessmentJson(2, 101), assessmentJson(3, std::nullopt),
                                assessmentJson(4, std::nullopt, false)});
        server.on("GET", "/api/v1/assessments", FixtureResponse{200, resultBody(all)});
        server.on("GET", "/api/v1/assessments_dimensions",
                  FixtureResponse{200, resultBody(Json::parse(R"({"assessment_series": [], "assessment_categories": [
                      {"id": 1, "name": "Mobility", "order": 1, "assessment_series": [
                          {"id": 101, "name": "Lower body", "description": "d", "thumbnail_url": "https://x/s.jpg"}]},
                      {"id": 3, "name": "Quick", "order": 3, "assessment_series": []}]})"))});
        server.on("GET", "/api/v1/assessment_values", FixtureResponse{200, valuesFor({})});
    }

    // Each call makes a new client whose only owner is the returned repository; just the network
    // is shared. An empty base selects the fixture server.
    AssessmentsRepository repository(const QString &base = {})
    {
        return AssessmentsRepository(
            std::make_shared<ZunoApi>(QStringLiteral("k"), base.isEmpty() ? server.baseUrl() : base, network));
    }

    // Declared before the server and therefore destroyed after it, as members go in reverse order.
    std::shared_ptr<Network> network = std::make_shared<Network>();
    FixtureServer server;
};

TEST_F(AssessmentsRepositoryTest, CategoriesComeFromFourRequestsOneAfterAnother)
{
    std::atomic<int> inFlight{0};
    std::atomic<int> mostInFlight{0};
    std::atomic<int> valueCalls{0};
    // Wraps an answer in a handler that counts itself in, waits and counts itself out. The 30 ms
    // keep a request counted long enough for a parallel one to overlap it, which would raise the
    // maximum to 2. The response is captured by value because the handler outlives this call.
    const auto slow = [&](FixtureResponse response) {
        return [&, response](const RecordedRequest &) {
            mostInFlight = std::max(mostInFlight.load(), ++inFlight);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            --inFlight;
            return response;
        };
    };
    server.on("GET", "/api/v1/assessments",
              slow(FixtureResponse{200, resultBody(Json::array({assessmentJson(1, 101), assessmentJson(2, 101),
                                                                assessmentJson(3, std::nullopt)}))}));
    server.on("GET", "/api/v1/assessments_dimensions",
              slow(FixtureResponse{200, resultBody(Json::parse(R"({"assessment_series": [], "assessment_categories": [
                  {"id": 1, "name": "Mobility", "assessment_series": [
                      {"id": 101, "name": "S", "description": "d", "thumbnail_url": "t"}]},
                  {"id": 3, "name": "Quick", "assessment_series": []}]})"))}));
    // The first answer marks 3, the second 1: the second one counts.
    server.on("GET", "/api/v1/assessment_values", [&](const RecordedRequest &request) {
        auto first = slow(FixtureResponse{200, valuesFor({3})});
        auto second = slow(FixtureResponse{200, valuesFor({1})});
        // Both handlers are built on every call but only the chosen one runs, so each request is
        // counted once.
        return ++valueCalls == 1 ? first(request) : second(request);
    });

    // The user id contains query separators on purpose: unescaped, it would arrive as user_id=a
    // and a second item b=c instead of the single pair expected below.
    const auto categories = runTask(repository().getAssessmentCategories(QStringLiteral("a&b=c")));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, "/api/v1/assessments");
    EXPECT_EQ(requests[1].path, "/api/v1/assessment_values");
    EXPECT_EQ(requests[2].path, "/api/v1/assessments_dimensions");
    EXPECT_EQ(requests[3].path, "/api/v1/assessment_values");
    EXPECT_EQ(requests[3].queryItems, (std::vector<std::pair<std::string, std::string>>{{"user_id", "a&b=c"}}));
    EXPECT_EQ(mostInFlight.load(), 1) << "nothing is requested in parallel";

    ASSERT_EQ(categories.size(), 2);
    const auto &series = categories[0].assessmentInfos[0];
    // Series 101 holds 1 and 2 but only 1 has a value, so this also pins down that one answered
    // assessment is enough for the series to count as complete.
    EXPECT_TRUE(series.isComplete) << "1 is answered according to the fourth request";
    EXPECT_TRUE(series.assessments[0].hasUserData);
    // Quick lists no series, yet three infos are expected: as many as there are assessments
    // served, not just the one without a series. The last of them is assessment 3.
    ASSERT_EQ(categories[1].assessmentInfos.size(), 3);
    EXPECT_FALSE(categories[1].assessmentInfos[2].isComplete) << "3 was answered only in the second request";
}

TEST_F(AssessmentsRepositoryTest, EachRequestsFailureHasItsType)
{
    struct Case
    {
        const char *path;
        int failingCall; // of that path
        const char *failure;
    };
    // The values path appears twice because its failure type depends on when it is asked: a
    // failing first call belongs to loading the assessments, a failing second call to building the
    // categories.
    const std::vector<Case> cases = {
        {"/api/v1/assessments", 1, "GetAssessmentsFailure"},
        {"/api/v1/assessment_values", 1, "GetAssessmentsFailure"},
        {"/api/v1/assessments_dimensions", 1, "GetAssessmentCategoriesFailure"},
        {"/api/v1/assessment_values", 2, "GetAssessmentCategoriesFailure"},
    };
    for (const auto &c : cases) {
        // Restores the good routes, since the previous case left a failing handler behind.
        SetUp();
        // The handler stays registered after this iteration ends, so it shares ownership of the
        // counter and copies the case.
        auto calls = std::make_shared<std::atomic<int>>(0);
        // Only the values path needs a readable good answer, for the row where call 1 succeeds and
        // call 2 fails. The other rows fail on their first call.
        const std::string ok = c.path == std::string("/api/v1/assessment_values") ? valuesFor({}) : "";
        server.on("GET", c.path, [calls, c, ok](const RecordedRequest &) {
            return ++*calls == c.failingCall ? FixtureResponse{500, "boom"} : FixtureResponse{200, ok};
        });
        const auto outcome = failureOf([&] { runTask(repository().getAssessmentCategories(QStringLiteral("u"))); });
        EXPECT_EQ(outcome.failure, QString::fromUtf8(c.failure)) << c.path << " call " << c.failingCall;
        // Only the end of the cause is compared, because its start names the request and differs
        // between rows.
        EXPECT_TRUE(outcome.cause.endsWith(QStringLiteral(" returned status 500 with the following response: "
                                                          "\"boom\"")))
            << outcome.cause.toStdString();
    }

    // Port 1 of the local machine is expected to refuse the connection, so the error arises before
    // there is any status to translate.
    const auto refused = failureOf([&] {
        runTask(repository(QStringLiteral("http://127.0.0.1:1")).getAssessmentCategories(QStringLiteral("u")));
    });
    EXPECT_TRUE(refused.failure.startsWith(QStringLiteral("other: "))) << "transport errors pass unchanged";
}

TEST_F(AssessmentsRepositoryTest, SingleAssessment)
{
    server.on("GET", "/api/v1/assessments/1", FixtureResponse{200, resultBody(assessmentJson(1, 101))});
    server.on("GET", "/api/v1/assessments/8", FixtureResponse{404, "{}"});
    server.on("GET", "/api/v1/assessments/9", FixtureResponse{500, "boom"});
    // The values route reports 1 as answered, so the unmarked result below shows that
    // getAssessment ignores the values rather than finding none.
    server.on("GET", "/api/v1/assessment_values", FixtureResponse{200, valuesFor({1})});
    const auto one = runTask(repository().getAssessment(1));
    EXPECT_EQ(one.id, 1);
    EXPECT_FALSE(one.hasUserData) << "a single assessment is not marked";

    const auto unknown = failureOf([&] { runTask(repository().getAssessment(8)); });
    EXPECT_EQ(unknown.failure, QStringLiteral("GetAssessmentFailure"));
    EXPECT_EQ(unknown.cause, QString()) << "404 is no client error";

    // Holding the exception in a pointer keeps it and its cause alive after the catch block. An
    // exception of another type is not caught here and fails the test.
    std::exception_ptr error;
    try {
        runTask(repository().getAssessment(9));
    } catch (const GetAssessmentFailure &) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    // The trace has one line per error, the outer failure first and its cause after it.
    EXPECT_EQ(errorTrace(error), QStringLiteral("GetAssessmentFailure\n"
                                                "GET /assessments/9 returned status 500 with the following response: "
                                                "\"boom\""))
        << "the client error stays reachable as the cause";
}

TEST_F(AssessmentsRepositoryTest, AssessmentsAreMarkedFromTheUsersValues)
{
    // 77 matches no assessment served: it must neither add an entry nor cause a failure, so the
    // count stays at 4.
    server.on("GET", "/api/v1/assessment_values", FixtureResponse{200, valuesFor({2, 77})});
    const auto assessments = runTask(repository().getAssessments(QStringLiteral("u")));
    ASSERT_EQ(assessments.size(), 4);
    EXPECT_FALSE(assessments[0].hasUserData);
    EXPECT_TRUE(assessments[1].hasUserData);
    EXPECT_EQ(assessments[3].id, 4) << "server order";
}

TEST_F(AssessmentsRepositoryTest, Submission)
{
    // The answer is not JSON, so this passes only if a 200 is accepted without parsing its body.
    server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "ignored"});
    runTask(repository().submitAssessmentValue(QStringLiteral("u-1"), rec::jsonValue(Json{{"17", "3"}})));
    // The body is an array holding a single object, with the values passed through unchanged under
    // the user id.
    EXPECT_EQ(server.requests().back().body, R"([{"user_id":"u-1","assessment_values":{"17":"3"}}])");

    // Even 201 counts as a failure here: submission accepts 200, not the whole 2xx range.
    server.on("POST", "/api/v1/assessment_values", FixtureResponse{201, "created"});
    const auto outcome =
        failureOf([&] { runTask(repository().submitAssessmentValue(QStringLiteral("u"), rec::JsonValue())); });
    EXPECT_EQ(outcome.failure, QStringLiteral("SubmitAssessmentValue"));
    EXPECT_EQ(outcome.cause,
              QStringLiteral("POST /api/v1/assessment_values returned status 201 with the following response: "
                             "\"created\""));
}

TEST_F(AssessmentsRepositoryTest, TheRepositoryMayGoWhileItsRequestsRun)
{
    server.on("GET", "/api/v1/assessments_dimensions",
              FixtureResponse{
                  200, resultBody(Json{{"assessment_series", Json::array()}, {"assessment_categories", Json::array()}}),
                  "application/json", false, 100});
    auto doomed = std::make_unique<AssessmentsRepository>(repository());
    // A QCoro task starts running when it is called, so the coroutine has taken its own hold on
    // the client before the repository is destroyed on the next line.
    auto task = doomed->getAssessmentCategories(QStringLiteral("u"));
    doomed.reset(); // with it the last handle on the client outside the request
    const auto categories = runTask(std::move(task));
    // The dimensions answer lists no categories, yet one is expected, holding all four assessments
    // from SetUp.
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].assessmentInfos.size(), 4);
}

} // namespace
