/*
 * Runs the prescriptions repository against a local fixture server and checks the request it
 * sends, the records it returns and the failure it raises. The tests register a response for a
 * method and path, build a repository from the fixture, and drive its coroutine to the end with
 * runTask or, where an error is expected, failureOf. The registration has to come before the call
 * that fetches that path.
 */
#include "api_client_error.h"
#include "prescriptions_repository.h"

#include "support/async.h"
#include "support/failure_outcome.h"
#include "support/fixture_server.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;
using zuno::test::failureOf;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::resultBody;
using zuno::test::runTask;

namespace {

// The name is derived from the id, so id 41 gives "E41", which the success check on
// getPrescribedExercise relies on.
Json exercise(qint64 id)
{
    return Json{{"id", id},
                {"name", "E" + std::to_string(id)},
                {"is_bilateral", false},
                {"exercise_cues", Json::array({Json{{"id", 1}, {"exercise_id", id}, {"label", "Breathe"}}})}};
}

Json segment(qint64 id, Json exercises)
{
    // The list's key must match the one BodySegmentExercise reads, because that field is required.
    return Json{{"body_segment_id", id},
                {"status", "RED"},
                {"label", "S" + std::to_string(id)},
                {"prescribed_execises", std::move(exercises)}};
}

class PrescriptionsRepositoryTest : public ::testing::Test
{
protected:
    PrescriptionsRepository repository()
    {
        // A fresh client is made on each call, but all of them share the fixture's network and
        // server.
        return PrescriptionsRepository(std::make_shared<ZunoApi>(QStringLiteral("k"), server.baseUrl(), network));
    }
    std::shared_ptr<Network> network = std::make_shared<Network>();
    FixtureServer server;
};

TEST_F(PrescriptionsRepositoryTest, SegmentsWithoutExercisesAreLeftOut)
{
    const auto list = [&](const Json &segments) {
        // Registers the path again on each call; the second use below depends on the newer
        // response replacing the older one.
        server.on("GET", "/api/v1/body_segments/body_segment_exercises", FixtureResponse{200, resultBody(segments)});
        return runTask(repository().getBodySegmentExercises(QStringLiteral("a&b=c")));
    };
    // Ids 3, 6, 5 with 6 empty must come back as 3, 5, which shows that the server's order is kept
    // rather than sorted.
    const auto kept = list(Json::array({segment(3, Json::array({exercise(41), exercise(42)})),
                                        segment(6, Json::array()), segment(5, Json::array({exercise(43)}))}));
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].bodySegmentId, 3);
    EXPECT_EQ(kept[1].bodySegmentId, 5);
    EXPECT_EQ(kept[0].prescribedExercises[1].id, 42);
    EXPECT_EQ(kept[0].prescribedExercises[1].exerciseCues[0].label, QStringLiteral("Breathe"));
    EXPECT_TRUE(list(Json::array({segment(6, Json::array())})).isEmpty());

    // The user id contains "&" and "=", so this also proves it arrives as one parameter instead of
    // being split.
    const auto request = server.requests().front();
    EXPECT_EQ(request.queryItems, (std::vector<std::pair<std::string, std::string>>{
                                      {"user_id", "a&b=c"}, {"exclude_all_equipment", "true"}}));
}

TEST_F(PrescriptionsRepositoryTest, FailuresHaveTheOperationsType)
{
    server.on("GET", "/api/v1/partner_exercises/41", FixtureResponse{200, resultBody(exercise(41))});
    server.on("GET", "/api/v1/partner_exercises/404", FixtureResponse{404, "{}"});
    server.on("GET", "/api/v1/partner_exercises/500", FixtureResponse{500, "boom"});
    EXPECT_EQ(runTask(repository().getPrescribedExercise(41)).name, QStringLiteral("E41"));

    // A 404 gives the operation's failure with an empty cause, while the 500 below keeps the
    // client error's text.
    const auto missing = failureOf([&] { runTask(repository().getPrescribedExercise(404)); });
    EXPECT_EQ(missing.failure, QStringLiteral("GetPrescribedExerciseFailure"));
    EXPECT_EQ(missing.cause, QString());
    const auto broken = failureOf([&] { runTask(repository().getPrescribedExercise(500)); });
    EXPECT_EQ(broken.failure, QStringLiteral("GetPrescribedExerciseFailure"));
    EXPECT_EQ(broken.cause, QStringLiteral("GET /api/v1/partner_exercises/500 returned status 500 with the following "
                                           "response: \"boom\""));

    // One null cue list makes the whole answer unreadable; the segment isn't silently dropped.
    Json bad = exercise(41);
    bad["exercise_cues"] = nullptr;
    const std::string body = resultBody(Json::array({segment(3, Json::array({bad}))}));
    server.on("GET", "/api/v1/body_segments/body_segment_exercises", FixtureResponse{200, body});
    const auto invalid = failureOf([&] { runTask(repository().getBodySegmentExercises(QStringLiteral("u"))); });
    EXPECT_EQ(invalid.failure, QStringLiteral("GetBodySegmentExercisesFailure"));
    EXPECT_EQ(invalid.cause, QStringLiteral("GET /body_segments/body_segment_exercises returned invalid response \"") +
                                 QString::fromStdString(body) + QLatin1Char('"'));

    const auto refused = failureOf([&] {
        runTask(PrescriptionsRepository(
                    std::make_shared<ZunoApi>(QStringLiteral("k"), QStringLiteral("http://127.0.0.1:1"), network))
                    .getPrescribedExercise(1));
    });
    EXPECT_TRUE(refused.failure.startsWith(QStringLiteral("other: "))) << "transport errors pass unchanged";
}

TEST_F(PrescriptionsRepositoryTest, TheRepositoryMayGoWhileItsRequestRuns)
{
    server.on("GET", "/api/v1/partner_exercises/41",
              FixtureResponse{200, resultBody(exercise(41)), "application/json", false, 100});
    auto doomed = std::make_unique<PrescriptionsRepository>(repository());
    auto task = doomed->getPrescribedExercise(41);
    // The repository held the only outside reference to its client, so the pending coroutine must
    // keep its own.
    doomed.reset();
    EXPECT_EQ(runTask(std::move(task)).id, 41);
}

} // namespace
