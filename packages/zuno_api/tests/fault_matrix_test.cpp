// Every request the two clients make, against every way a server can fail: each ends in its
// documented failure (or, for a POST whose body is never read, in success), nothing hangs, and
// the key goes nowhere but the configured origin, and only in its header.

#include "api_client_error.h"
#include "envelope.h"
#include "http_client.h"
#include "resources/assessments_resource.h"
#include "resources/configuration_resource.h"
#include "resources/prescriptions_resource.h"
#include "resources/relief_resource.h"
#include "zuno_api.h"

#include "client_error_text.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace zuno;
using namespace std::chrono_literals;
using rec::Json;
using zuno::test::clientErrorOf;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;

namespace {

// Distinctive text, so that searching a path, query or body for it cannot match by chance.
constexpr auto kKey = "fault-key-7Q2";

enum class Fault {
    Refused,
    Silent,
    Trickle,
    ServerError,
    LongServerError,
    RedirectElsewhere,
    Garbage,
    Truncated,
    TooDeep,
    Endless,
    AnnouncedTooLong,
    WrongCharset,
    Left
};

// The matrix's network: short limits, so each fault shows in a fraction of a second.
constexpr qint64 kMaxBody = 64 * 1024;
const std::string kLongError = "oops " + std::string(1000, 'x');

struct FaultCase
{
    const char *name;
    Fault fault;
};

const std::vector<FaultCase> kFaults = {
    {"refused connection", Fault::Refused},
    {"silent server", Fault::Silent},
    {"trickling server", Fault::Trickle},
    {"500", Fault::ServerError},
    {"500 with a long body", Fault::LongServerError},
    {"302 to another origin", Fault::RedirectElsewhere},
    {"garbage", Fault::Garbage},
    {"truncated body", Fault::Truncated},
    {"too deep", Fault::TooDeep},
    {"endless body", Fault::Endless},
    {"announced too long", Fault::AnnouncedTooLong},
    {"wrong charset", Fault::WrongCharset},
    {"left mid-request", Fault::Left},
};

// What the server answers for a fault; `payload` is a well-formed body of the operation's kind.
FixtureResponse answerFor(Fault fault, const std::string &payload, const std::string &elsewhere)
{
    switch (fault) {
    case Fault::Silent:
        return FixtureResponse{200, payload, "application/json", false, 900};
    case Fault::Trickle: {
        // Not compressible, or the server would gather the bytes into silence.
        FixtureResponse trickle{200, payload + std::string(1000, ' '), "application/octet-stream"};
        trickle.trickleMs = 50;
        return trickle;
    }
    case Fault::ServerError:
        return FixtureResponse{500, "oops"};
    case Fault::LongServerError:
        return FixtureResponse{500, kLongError};
    case Fault::Endless: {
        FixtureResponse endless{200, std::string(16 * 1024, 'e'), "application/octet-stream"};
        endless.endless = true;
        return endless;
    }
    case Fault::AnnouncedTooLong: {
        FixtureResponse announced{200, payload};
        announced.announcedLength = std::int64_t(1) << 40;
        return announced;
    }
    case Fault::RedirectElsewhere: {
        FixtureResponse moved{302, "moved"};
        moved.headers = {{"Location", elsewhere + "/api/v1/theme"}};
        return moved;
    }
    case Fault::Garbage:
        return FixtureResponse{200, "<html>oops", "text/html"};
    case Fault::Truncated:
        return FixtureResponse{200, payload.substr(0, payload.size() / 2), "application/json", true};
    case Fault::TooDeep: {
        const std::string deep = std::string(2000, '[') + std::string(2000, ']');
        return FixtureResponse{200, payload.substr(0, payload.rfind('}')) + ", \"deep\": " + deep + "}"};
    }
    case Fault::WrongCharset:
        return FixtureResponse{200, payload, "application/json; charset=UTF-16LE"};
    case Fault::Left:
        return FixtureResponse{500, "oops", "text/plain", false, 100};
    case Fault::Refused:
        break;
    }
    return FixtureResponse{200, payload};
}

class FaultMatrixTest : public ::testing::Test
{
protected:
    // The silent server's answer comes long after the transfer time-out, the trickle's long after
    // the deadline.
    std::shared_ptr<Network> network =
        std::make_shared<Network>(NetworkLimits{.transferTimeout = 250ms, .deadline = 500ms, .maxBodyBytes = kMaxBody});
    FixtureServer origin;
    FixtureServer elsewhere;

    QString baseFor(Fault fault) const
    {
        // Port 1 on the loopback address is expected to have no listener, so the connection is
        // turned down at once instead of running into the time limit.
        return fault == Fault::Refused ? QStringLiteral("http://127.0.0.1:1") : origin.baseUrl();
    }

    // Looks back over all requests recorded so far, so it belongs after the loops. Runs with a
    // refused connection leave no entry in the origin's list.
    void expectKeyOnlyInTheOriginsHeader()
    {
        EXPECT_EQ(elsewhere.requestCount(), 0u);
        for (const auto &request : origin.requests()) {
            SCOPED_TRACE(request.method + " " + request.path);
            const std::string header = request.header("authorization");
            EXPECT_EQ(header, std::string("Apikey ") + kKey);
            // Path, query and body are joined so that one search covers them all; a key sent as a
            // query parameter or inside a posted body would be found here.
            EXPECT_EQ((request.path + "?" + request.query + request.body).find(kKey), std::string::npos);
        }
    }
};

TEST_F(FaultMatrixTest, FirstClientOperations)
{
    struct Operation
    {
        std::string method;
        std::string path;
        QString label;
        std::string payload;
        std::function<QCoro::Task<void>(std::shared_ptr<ZunoApi>)> call;
        bool readsBody = true;
    };
    auto discard = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
    const std::vector<Operation> operations = {
        {"GET", "/api/v1/theme", QStringLiteral("GET /theme/"), R"({"result": {"colors": {}}})",
         [=](auto api) { return discard(api->configurationResource().getTheme()); }},
        {"GET", "/api/v1/assessments", QStringLiteral("GET /assessments"), R"({"result": []})",
         [=](auto api) { return discard(api->assessmentsResource().getAssessments()); }},
        {"GET", "/api/v1/assessments/7", QStringLiteral("GET /assessments/7"), R"({"result": null})",
         [=](auto api) { return discard(api->assessmentsResource().getAssessment(7)); }},
        {"GET", "/api/v1/assessments_dimensions", QStringLiteral("GET /api/v1/assessments_dimensions"),
         R"({"result": {}})", [=](auto api) { return discard(api->assessmentsResource().getAssessmenstDimensions()); }},
        {"GET", "/api/v1/assessment_values", QStringLiteral("GET /api/v1/assessment_values"), R"({"result": []})",
         [=](auto api) { return discard(api->assessmentsResource().getUserAssessmentsValues(QStringLiteral("u"))); }},
        {"POST", "/api/v1/assessment_values", QStringLiteral("POST /api/v1/assessment_values"), R"({"ok": true})",
         [=](auto api) {
             return api->assessmentsResource().submitAssessmentValue(Json::object(), QStringLiteral("u"));
         },
         false},
        {"GET", "/api/v1/body_segments/body_segment_exercises",
         QStringLiteral("GET /body_segments/body_segment_exercises"), R"({"result": []})",
         [=](auto api) { return discard(api->prescriptionsResource().getBodySegmentExercises(QStringLiteral("u"))); }},
        {"GET", "/api/v1/partner_exercises/41", QStringLiteral("GET /api/v1/partner_exercises/41"),
         R"({"result": null})",
         [=](auto api) { return discard(api->prescriptionsResource().getPrescribedExercise(41)); }},
        {"POST", "/api/v1/relief/12/next_page", QStringLiteral("POST /api/v1/relief/:reliefId/next_page"),
         R"({"result": {}})", [=](auto api) { return discard(api->reliefResource().nextPage({}, 0, 12)); }},
    };
    const QString transport = QStringLiteral("<other error: ");
    for (const auto &op : operations) {
        for (const auto &f : kFaults) {
            SCOPED_TRACE(op.label.toStdString() + ", " + f.name);
            origin.on(op.method, op.path, answerFor(f.fault, op.payload, elsewhere.baseUrl().toStdString()));
            auto api = std::make_shared<ZunoApi>(QString::fromLatin1(kKey), baseFor(f.fault), network);
            QString outcome;
            if (f.fault == Fault::Left) {
                // The page that asked goes: nothing holds the client any more but the request.
                auto task = op.call(api);
                api.reset();
                outcome = clientErrorOf([&] { runTask(std::move(task)); });
            } else {
                outcome = clientErrorOf([&] { runTask(op.call(api)); });
            }
            const QString invalid = op.label + QStringLiteral(" returned invalid response \"");
            switch (f.fault) {
            case Fault::Refused:
            case Fault::Silent:
            case Fault::Trickle:
                EXPECT_TRUE(outcome.startsWith(transport)) << outcome.toStdString();
                break;
            case Fault::LongServerError:
                // The body is quoted in part, never whole.
                EXPECT_EQ(outcome, op.label + QStringLiteral(" returned status 500 with the following response: \"") +
                                       QString::fromStdString(kLongError.substr(0, 200)) + QLatin1Char('"'));
                break;
            case Fault::Endless:
                if (op.readsBody)
                    EXPECT_EQ(outcome, invalid + QString(200, QLatin1Char('e')) + QLatin1Char('"'));
                else
                    EXPECT_EQ(outcome, QStringLiteral("<no error>")) << "no body is read on success";
                break;
            case Fault::AnnouncedTooLong:
                if (op.readsBody)
                    EXPECT_TRUE(outcome.startsWith(invalid)) << outcome.left(300).toStdString();
                else
                    EXPECT_EQ(outcome, QStringLiteral("<no error>")) << "no body is read on success";
                break;
            case Fault::Truncated:
                // Qt reports the cut connection, or now and then hands over the part that came;
                // a body cut short never reads as a result.
                if (op.readsBody)
                    EXPECT_TRUE(outcome.startsWith(transport) || outcome.startsWith(invalid)) << outcome.toStdString();
                else
                    EXPECT_TRUE(outcome.startsWith(transport) || outcome == QStringLiteral("<no error>"))
                        << outcome.toStdString();
                break;
            case Fault::ServerError:
            case Fault::Left:
                EXPECT_EQ(outcome,
                          op.label + QStringLiteral(" returned status 500 with the following response: \"oops\""));
                break;
            case Fault::RedirectElsewhere:
                EXPECT_EQ(outcome,
                          op.label + QStringLiteral(" returned status 302 with the following response: \"moved\""));
                break;
            case Fault::Garbage:
                EXPECT_EQ(outcome,
                          op.readsBody ? invalid + QStringLiteral("<html>oops\"") : QStringLiteral("<no error>"));
                break;
            case Fault::TooDeep:
            case Fault::WrongCharset:
                if (op.readsBody)
                    EXPECT_TRUE(outcome.startsWith(invalid)) << outcome.toStdString();
                else
                    EXPECT_EQ(outcome, QStringLiteral("<no error>")) << "no body is read on success";
                break;
            }
        }
    }
    expectKeyOnlyInTheOriginsHeader();
}

TEST_F(FaultMatrixTest, SecondClientOperations)
{
    struct Operation
    {
        std::string path;
        QString name;
    };
    const std::vector<Operation> operations = {
        {"/api/v1/exercises/equipment", QStringLiteral("fetchEquipment")},
        {"/api/v1/workout_templates/attributes", QStringLiteral("fetchTemplateAttributes")},
        {"/api/v1/workout_templates/list", QStringLiteral("getWorkoutTemplates")},
        {"/api/v1/workout_templates/3/generate_workout", QStringLiteral("getWorkout")},
        {"/api/v1/workout_templates/generate_workout_from_attributes", QStringLiteral("getWorkoutFromAttributes")},
        {"/api/v1/movement_health/score", QStringLiteral("getUserHealthScore")},
        {"/api/v1/body_segments/user_body_flags", QStringLiteral("getUserBodyFlags")},
    };
    const std::string payload = R"({"success": true, "result": []})";
    for (const auto &op : operations) {
        for (const auto &f : kFaults) {
            SCOPED_TRACE(op.path + ", " + f.name);
            origin.on("GET", op.path, answerFor(f.fault, payload, elsewhere.baseUrl().toStdString()));
            auto client = std::make_shared<const HttpClient>(baseFor(f.fault), QString::fromLatin1(kKey), network);
            auto task = envelope::get<int>(client, QString::fromStdString(op.path),
                                           {{QStringLiteral("user_id"), QStringLiteral("u")}}, op.name,
                                           [](const Json &result) { return int(result.size()); });
            if (f.fault == Fault::Left)
                client.reset();
            QString outcome = QStringLiteral("<no error>");
            try {
                runTask(std::move(task));
            } catch (const GeneralFailure &failure) {
                outcome = failure.message();
            }
            EXPECT_NE(outcome, QStringLiteral("<no error>"));
            EXPECT_FALSE(outcome.isEmpty());
            const auto expectContains = [&](const char *text) {
                EXPECT_TRUE(outcome.contains(QLatin1String(text))) << outcome.left(300).toStdString();
            };
            switch (f.fault) {
            case Fault::ServerError:
            case Fault::Left:
                expectContains("HTTP status 500");
                break;
            case Fault::RedirectElsewhere:
                expectContains("HTTP status 302");
                break;
            case Fault::Garbage:
            case Fault::WrongCharset:
                expectContains("parse error");
                break;
            case Fault::TooDeep:
                expectContains("nesting deeper than 512 levels");
                break;
            case Fault::LongServerError:
                EXPECT_EQ(outcome, QString::fromStdString("HTTP status 500: " + kLongError.substr(0, 200)));
                break;
            case Fault::Endless:
            case Fault::AnnouncedTooLong:
                EXPECT_EQ(outcome, QStringLiteral("response body larger than 65536 bytes"));
                break;
            case Fault::Refused:
            case Fault::Silent:
            case Fault::Trickle:
            case Fault::Truncated:
                break;
            }
        }
    }
    expectKeyOnlyInTheOriginsHeader();
}

} // namespace
