/*
 * Runs the real repository against a local fixture server and checks the requests it sends, how it
 * reads the answers and how it fails. The server's address and the key reach it through the module
 * keys, which are set before the provider is first listened to. The repository works only while
 * its holder lives, so the fixture keeps a subscription that the last test closes on purpose.
 */
#include "features/health_score/data/health_score_repository_provider.h"
#include "persistence/module_keys.h"

#include "records/codecs.h"
#include "support/async.h"
#include "support/failure_outcome.h"
#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zuno;
using namespace zuno::health_score;
using rec::Json;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;

namespace {

class HealthScoreRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("key-1");
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
        // The repository reads through its holder's reference, which lasts while the holder is watched.
        keep = container.listen(healthScoreRepositoryProvider, [](const std::shared_ptr<IHealthScoreRepository> &) {});
    }

    QString messageOf(const std::function<void()> &call) { return zuno::test::generalFailureMessage(call); }
    // The call failed, and with the one failure kind of this repository.
    static bool failedWithMessage(const QString &message)
    {
        // The helper's text is "ok" when nothing was thrown and starts with the marker below when
        // another kind of exception came out; neither counts as the expected failure.
        return message != QStringLiteral("ok") && !message.startsWith(QStringLiteral("<not a general failure"));
    }

    // Declared first so that it outlives the container whose repository calls it; the
    // subscription, declared last, is closed first.
    FixtureServer server;
    Container container;
    Subscription keep;
};

TEST_F(HealthScoreRepositoryTest, Score)
{
    const auto repository = container.read(healthScoreRepositoryProvider);
    // Sets the answer for the path anew and then runs one request to its end, so each call below
    // is judged against its own body.
    const auto score = [&](const std::string &body) {
        server.on("GET", "/api/v1/movement_health/score", FixtureResponse{200, body});
        return runTask(repository->getUserHealthScore(QStringLiteral("a&b=c")));
    };
    // A null score and a missing one both read as 0, while a fraction, a string or a result that
    // is not an object fails further down.
    EXPECT_EQ(score(R"({"success": true, "result": {"movement_health_score": 73}})"), 73);
    EXPECT_EQ(score(R"({"success": true, "result": {"movement_health_score": null}})"), 0);
    EXPECT_EQ(score(R"({"success": true, "result": {}})"), 0);
    EXPECT_EQ(server.requests().front().path, "/api/v1/movement_health/score");
    // The id contains the query's own separators. Sent without escaping, it would arrive as two
    // items, user_id=a and b=c.
    EXPECT_EQ(server.requests().front().queryItems,
              (std::vector<std::pair<std::string, std::string>>{{"user_id", "a&b=c"}}));

    for (const std::string bad :
         {R"({"success": true, "result": {"movement_health_score": 73.5}})",
          R"({"success": true, "result": {"movement_health_score": "73"}})", R"({"success": true, "result": [73]})"})
        EXPECT_TRUE(failedWithMessage(messageOf([&] { score(bad); }))) << bad;
    // A refusal without a message of its own falls back to text that names the failed call.
    EXPECT_TRUE(messageOf([&] {
                    score(R"({"success": false, "error_message": null})");
                }).contains(QStringLiteral("Error getUserHealthScore")));
}

TEST_F(HealthScoreRepositoryTest, BodyFlags)
{
    const auto repository = container.read(healthScoreRepositoryProvider);
    const auto flags = [&](const Json &result) {
        server.on("GET", "/api/v1/body_segments/user_body_flags",
                  FixtureResponse{200, Json{{"success", true}, {"result", result}}.dump()});
        return runTask(repository->getUserBodyFlags(QStringLiteral("u1")));
    };
    const Json neck{{"body_segment_id", 3}, {"status", "RED"}, {"label", "Neck"}};
    const Json hips{{"body_segment_id", 5}, {"status", "purple"}, {"label", "Hips"}};
    const auto read = flags(Json::array({neck, hips}));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], (UserBodyFlag{3, QStringLiteral("RED"), QStringLiteral("Neck")}));
    EXPECT_EQ(read[1].status, QStringLiteral("purple")) << "any status text reads";
    // Writing the record back gives the same three keys and values that the server sent.
    EXPECT_EQ(rec::toJson(read[0]), neck);
    EXPECT_EQ(rec::textOf(read[0]), QStringLiteral("UserBodyFlag(bodySegmentId: 3, status: RED, label: Neck)"));
    EXPECT_EQ(server.requests().front().path, "/api/v1/body_segments/user_body_flags");
    EXPECT_EQ(server.requests().front().queryItems,
              (std::vector<std::pair<std::string, std::string>>{{"user_id", "u1"}}));

    for (const char *key : {"status", "label", "body_segment_id"}) {
        // One key at a time is dropped from the second item while the first stays whole: a single
        // bad item fails the entire list, and the message names the missing key.
        Json broken = hips;
        broken.erase(key);
        EXPECT_TRUE(messageOf([&] { flags(Json::array({neck, broken})); }).contains(QString::fromUtf8(key))) << key;
    }
    Json fractional = neck;
    // Equal to 3 in value but written as 3.0 in the body, and the reader accepts only whole-number
    // notation for an id.
    fractional["body_segment_id"] = 3.0;
    EXPECT_TRUE(failedWithMessage(messageOf([&] { flags(Json::array({fractional})); })));

    server.on("GET", "/api/v1/body_segments/user_body_flags", FixtureResponse{200, R"({"success": false})"});
    EXPECT_EQ(messageOf([&] { runTask(repository->getUserBodyFlags(QStringLiteral("u1"))); }),
              QStringLiteral("Error getUserBodyFlags"));
}

TEST_F(HealthScoreRepositoryTest, HolderIsDisposedWhenUnwatched)
{
    // This shared pointer keeps the repository object alive after its holder is disposed, which
    // makes the late call below possible.
    const auto repository = container.read(healthScoreRepositoryProvider);
    keep.close();
    // Closing the last subscription is not enough by itself in this test's order of steps: the
    // flush lets the container dispose the unwatched holder before it is checked.
    container.flush();
    EXPECT_FALSE(container.exists(healthScoreRepositoryProvider));
    EXPECT_TRUE(messageOf([&] {
                    runTask(repository->getUserHealthScore(QStringLiteral("u")));
                }).contains(QStringLiteral("disposed")))
        << "a repository whose holder is gone fails instead of touching it";
    {
        // Listening again builds a new holder, which lasts until this subscription leaves the
        // block.
        auto watch =
            container.listen(healthScoreRepositoryProvider, [](const std::shared_ptr<IHealthScoreRepository> &) {});
        container.flush();
        EXPECT_TRUE(container.exists(healthScoreRepositoryProvider));
    }
    container.flush();
    EXPECT_FALSE(container.exists(healthScoreRepositoryProvider));
}

} // namespace
