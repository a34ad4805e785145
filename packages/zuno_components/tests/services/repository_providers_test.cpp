/*
 * Checks when repositories and per-id assessment holders are rebuilt, shared or dropped. The
 * configuration determines the API client, the client determines the repositories, and an
 * assessment is fetched through them; changing the key sets this chain in motion. The later tests
 * drop a holder or the whole container while a request is running, with delayed answers from a
 * local server.
 */
#include "services/assessments_repository_provider.h"
#include "services/prescriptions_repository_provider.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include "records/codecs.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace zuno;
using rec::Json;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::waitUntil;

namespace {

const char *assessmentBody = R"({"result": {"id": 7, "partner_id": 2, "label": "Deep squat",
    "assessment_type": "Drop-down", "cues": [], "description": "d", "available_assessment_values": [],
    "is_bilateral": false}})";

class RepositoryProvidersTest : public ::testing::Test
{
protected:
    void SetUp() override { configure(*container, QStringLiteral("key-1")); }

    // Both calls use the same base URL, so a different key alone must be enough to produce a new
    // client. The flush lets the change reach the dependents before the test reads them.
    void configure(Container &c, const QString &key)
    {
        ModuleKeys::Changes changes;
        changes.apiKey = key;
        changes.apiBaseUrl = server.baseUrl();
        c.read(moduleKeysManagerProvider.notifier())->replace(changes);
        c.flush();
    }

    void spin(std::chrono::milliseconds time)
    {
        // The condition never holds, so this keeps the event loop running for the whole time. A
        // plain sleep would block the very replies the tests wait for.
        waitUntil([] { return false; }, time);
    }

    FixtureServer server;
    // Held by pointer so that a test can destroy it midway. Declared after the server, it also
    // goes first at teardown.
    std::unique_ptr<Container> container = std::make_unique<Container>();
};

TEST_F(RepositoryProvidersTest, RepositoriesFollowTheClient)
{
    const auto assessments = container->read(assessmentsRepositoryProvider);
    const auto prescriptions = container->read(prescriptionsRepositoryProvider);
    EXPECT_EQ(assessments->apiClient(), container->read(apiClientProvider));
    EXPECT_EQ(prescriptions->apiClient(), container->read(apiClientProvider));
    EXPECT_EQ(container->read(assessmentsRepositoryProvider), assessments) << "kept while the client stays";

    configure(*container, QStringLiteral("key-2"));
    const auto nextClient = container->read(apiClientProvider);
    // The old repository is still held here and keeps its old client; only a fresh read gives one
    // with the new client.
    EXPECT_NE(nextClient, assessments->apiClient());
    EXPECT_EQ(container->read(assessmentsRepositoryProvider)->apiClient(), nextClient);
    EXPECT_EQ(container->read(prescriptionsRepositoryProvider)->apiClient(), nextClient);
}

TEST_F(RepositoryProvidersTest, OneAssessmentPerId)
{
    server.on("GET", "/api/v1/assessments/7", FixtureResponse{200, assessmentBody});
    server.on("GET", "/api/v1/assessments/8", FixtureResponse{404, "{}"});
    // The subscriptions keep both holders alive while the loop below reads them over and over, so
    // each id costs a single request.
    auto seven = container->listen(getAssessmentProvider(7), [](const AsyncValue<api::Assessment> &) {});
    auto eight = container->listen(getAssessmentProvider(8), [](const AsyncValue<api::Assessment> &) {});
    ASSERT_TRUE(waitUntil([&] {
        return !container->read(getAssessmentProvider(7)).isLoading() &&
               !container->read(getAssessmentProvider(8)).isLoading();
    }));
    EXPECT_EQ(container->read(getAssessmentProvider(7)).requireValue().label, QStringLiteral("Deep squat"));
    const auto missing = container->read(getAssessmentProvider(8));
    ASSERT_TRUE(missing.hasError());
    EXPECT_EQ(missing.errorText(), QStringLiteral("GetAssessmentFailure"));
    EXPECT_EQ(server.requestCount(), 2u) << "equal ids share one holder";
    EXPECT_EQ(server.requests()[0].header("authorization"), "Apikey key-1");

    seven.close();
    eight.close();
    // Closing the last subscription only makes the holder disposable; the flush carries it out.
    container->flush();
    EXPECT_FALSE(container->exists(getAssessmentProvider(7))) << "disposed with its last watcher";
}

TEST_F(RepositoryProvidersTest, ClientReplacedAndHolderDisposedWhileTheRequestRuns)
{
    server.on("GET", "/api/v1/assessments/7", FixtureResponse{200, assessmentBody, "application/json", false, 150});
    auto watch = container->listen(getAssessmentProvider(7), [](const AsyncValue<api::Assessment> &) {});
    // The request must have reached the server before the key changes, or nothing would be in
    // flight when the holder goes.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));

    configure(*container, QStringLiteral("key-2")); // a new client and repository; the old ones are dropped
    watch.close();
    container->flush();
    EXPECT_FALSE(container->exists(getAssessmentProvider(7)));
    spin(std::chrono::milliseconds(400)); // the answer arrives for a holder that is gone

    auto again = container->listen(getAssessmentProvider(7), [](const AsyncValue<api::Assessment> &) {});
    // The late answer must not have filled the new holder; a request with the new key does.
    ASSERT_TRUE(waitUntil([&] { return container->read(getAssessmentProvider(7)).hasValue(); }));
    EXPECT_EQ(server.requests().back().header("authorization"), "Apikey key-2");
}

TEST_F(RepositoryProvidersTest, ContainerDestroyedWhileTheRequestRuns)
{
    server.on("GET", "/api/v1/assessments/7", FixtureResponse{200, assessmentBody, "application/json", false, 150});
    {
        auto watch = container->listen(getAssessmentProvider(7), [](const AsyncValue<api::Assessment> &) {});
        // Leaving this block closes the subscription, so it does not outlive the container
        // destroyed next.
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    }
    container.reset();
    // 400 ms is well past the 150 ms delay, so the answer comes while the test is still running.
    spin(std::chrono::milliseconds(400));
    SUCCEED() << "the late answer touched nothing that was freed";
}

} // namespace
