#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "persistence/usage_data.h"
#include "services/exit_sdk.h"
#include "services/host_providers.h"
#include "services/method_channel_service.h"

#include "net/network_provider.h"
#include "support/async.h"
#include "support/fixture_server.h"
#include "support/qt_printers.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::RecordingHost;
using zuno::test::runTask;

namespace {

class ChannelServiceTest : public ::testing::Test
{
protected:
    ChannelServiceTest()
    {
        server.on("GET", "/api/v1/theme", FixtureResponse{404, ""});
        // Touch the holder so the service registers its handler, as start-up does.
        container.read(invokeMethodChannelProvider);
    }

    // The host's "getResult"; returns the error text, or "" when the call succeeded.
    QString send(const QVariant &argument)
    {
        try {
            runTask(host.callModule(QStringLiteral("getResult"), argument), 20s);
            return {};
        } catch (const PlatformError &e) {
            return e.message().isEmpty() ? QStringLiteral("<empty error>") : e.message();
        }
    }
    QString send(const QString &json) { return send(QVariant(json)); }

    QString base() const { return server.baseUrl(); }
    QString keysMessage(const QString &extra = {}) const
    {
        return QStringLiteral(R"({"apiKey": "k1", "userId": "u1", "apiBaseUrl": "%1"%2})").arg(base(), extra);
    }
    ModuleKeys keys() { return container.read(moduleKeysManagerProvider); }
    void countSomething() { container.read(usageDataManagerProvider.notifier())->incrementAssessmentsStarted(); }

    zuno::test::FixtureServer server;
    RecordingHost host;
    Container container{{binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
                         hostPlatformProvider.overrideWithValue(&host.platform()),
                         networkProvider.overrideWithValue(std::make_shared<Network>(1500ms))}};
};

TEST_F(ChannelServiceTest, MessageWithoutThemeFetchesItWithTheMessagesKey)
{
    ASSERT_EQ(send(keysMessage()), QString());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/v1/theme");
    EXPECT_EQ(requests[0].header("authorization"), "Apikey k1");
    const ModuleKeys k = keys();
    EXPECT_EQ(k.apiKey, QStringLiteral("k1"));
    EXPECT_EQ(k.userId, QStringLiteral("u1"));
    EXPECT_EQ(k.colorTheme, rec::Json::object()) << "404: all colour defaults";
    EXPECT_EQ(k.textTheme, rec::Json::object());
    EXPECT_EQ(k.dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(k.startingPage, QStringLiteral("directory"));
}

TEST_F(ChannelServiceTest, ServerThemeReplacesTheCurrentOne)
{
    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": {"text_styles": {"title_large": {"size": 20}},
                                      "colors": {"zuno_navy": "#101010"}}})"});
    ASSERT_EQ(send(keysMessage()), QString());
    EXPECT_EQ((*keys().colorTheme)["zuno_navy"], "#101010");
    EXPECT_EQ((*keys().textTheme)["title_large"]["size"], 20);
}

TEST_F(ChannelServiceTest, ThemeInTheMessageKeepsWhatItLeavesOut)
{
    ASSERT_EQ(send(QStringLiteral(R"({"theme": {"text_styles": {"body_large": {"size": 15}}, "colors": {}}})")),
              QString());
    ASSERT_EQ(send(QStringLiteral(R"({"theme": {"colors": {"zuno_navy": "#000000"}}})")), QString());
    EXPECT_EQ(server.requestCount(), 0u) << "no server request when the host sends a theme";
    EXPECT_EQ((*keys().colorTheme)["zuno_navy"], "#000000");
    EXPECT_EQ((*keys().textTheme)["body_large"]["size"], 15) << "the text styles keep their previous value";
}

TEST_F(ChannelServiceTest, DashboardItemsWorkoutIdAndKeptValues)
{
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "dashboard_items": [], "assessmentId": 5, "workoutId": 12)"))),
              QString());
    EXPECT_TRUE(keys().dashboardItems.isEmpty());
    EXPECT_EQ(keys().assessmentId, 5);
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), 12);
    EXPECT_EQ(keys().workoutId, std::nullopt) << "the configuration's own workoutId stays as it was";

    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "assessments")"))), QString());
    EXPECT_EQ(keys().assessmentId, 5) << "a second message without assessmentId keeps it";
    EXPECT_EQ(keys().dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(keys().startingPage, QStringLiteral("assessments"));
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), 12) << "no workoutId: the selection stays";
}

TEST_F(ChannelServiceTest, BadMessagesFailTheCallLeaveTheConfigurationAndResetCounters)
{
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
    const ModuleKeys before = keys();
    struct Case
    {
        const char *name;
        QVariant argument;
        const char *errorContains;
    };
    const std::vector<Case> cases = {
        {"argument not text", QVariant(qlonglong(5)), "JSON text"},
        {"text not JSON", QStringLiteral("{oops"), "not JSON"},
        {"number out of range", QStringLiteral(R"({"theme": {}, "assessmentId": 1e999})"), "not JSON"},
        {"JSON not an object", QStringLiteral("[1, 2]"), "not a JSON object"},
        {"assessmentId as text", keysMessage(QStringLiteral(R"(, "assessmentId": "5")")), "assessmentId"},
        {"assessmentId as fraction", keysMessage(QStringLiteral(R"(, "assessmentId": 5.0)")), "assessmentId"},
        {"reliefId as bool", keysMessage(QStringLiteral(R"(, "reliefId": true)")), "reliefId"},
        {"workoutId as text", keysMessage(QStringLiteral(R"(, "workoutId": "1")")), "workoutId"},
        {"userId as number",
         keysMessage(QStringLiteral(R"(, "userId": 7)")).replace(QStringLiteral("\"u1\""), QStringLiteral("7")),
         "userId"},
        {"primaryColor as number", keysMessage(QStringLiteral(R"(, "primaryColor": 1)")), "primaryColor"},
        {"fontFamily as list", keysMessage(QStringLiteral(R"(, "fontFamily": [])")), "fontFamily"},
        {"startingPage as object", keysMessage(QStringLiteral(R"(, "startingPage": {})")), "startingPage"},
        {"isAppBarTransparent as text", keysMessage(QStringLiteral(R"(, "isAppBarTransparent": "yes")")),
         "isAppBarTransparent"},
        {"dashboard item not text", keysMessage(QStringLiteral(R"(, "dashboard_items": ["minis", 3])")),
         "dashboard_items[1]"},
        {"dashboard items not a list", keysMessage(QStringLiteral(R"(, "dashboard_items": "minis")")),
         "dashboard_items"},
        {"workout categories not a list", keysMessage(QStringLiteral(R"(, "workout_categories": {})")),
         "workout_categories"},
        {"theme not an object", QStringLiteral(R"({"theme": "dark"})"), "theme"},
        {"text styles as a list", QStringLiteral(R"({"theme": {"text_styles": [], "colors": {}}})"),
         "theme.text_styles"},
        {"colours as text", QStringLiteral(R"({"theme": {"text_styles": {}, "colors": "#000000"}})"), "theme.colors"},
        {"nested deeper than the limit",
         QStringLiteral(R"({"theme": {}, "primaryColor": %1"#000000"%2})")
             .arg(QString(100000, QLatin1Char('[')), QString(100000, QLatin1Char(']'))),
         "not JSON"},
        {"no theme and no apiKey", QStringLiteral(R"({"apiBaseUrl": "http://127.0.0.1:1"})"), "apiKey"},
        {"no theme and no apiBaseUrl", QStringLiteral(R"({"apiKey": "k"})"), "apiBaseUrl"},
        {"apiBaseUrl as number", QStringLiteral(R"({"apiKey": "k", "apiBaseUrl": 8080})"), "apiBaseUrl"},
    };
    for (const auto &c : cases) {
        countSomething();
        const QString error = send(c.argument);
        EXPECT_TRUE(error.contains(QLatin1String(c.errorContains))) << c.name << ": " << error.toStdString();
        EXPECT_EQ(keys(), before) << c.name;
        EXPECT_EQ(container.read(usageDataManagerProvider), UsageData{}) << c.name << ": counters reset";
    }
}

// A server theme of the wrong shape is swallowed: the objects keep what was taken before the
// wrong one (text styles first, then colours), and the configuration is still replaced.
TEST_F(ChannelServiceTest, ServerThemeOfTheWrongShapeIsSwallowed)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case
    {
        const char *name;
        std::string body;
        rec::Json textStyles;
        rec::Json colors;
    };
    const rec::Json styles = {{"title_large", {{"size", 20}}}};
    const std::vector<Case> cases = {
        {"text styles as a list", R"({"result": {"text_styles": [], "colors": {"zuno_navy": "#101010"}}})",
         rec::Json::object(), rec::Json::object()},
        {"colours as a list", R"({"result": {"text_styles": {"title_large": {"size": 20}}, "colors": []}})", styles,
         rec::Json::object()},
        {"colours as text", R"({"result": {"text_styles": {"title_large": {"size": 20}}, "colors": "navy"}})", styles,
         rec::Json::object()},
        {"nested deeper than the limit", R"({"result": {"colors": {"zuno_navy": )" + deep + "}}}", rec::Json::object(),
         rec::Json::object()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(send(QStringLiteral(R"({"theme": {"text_styles": {"a": {}}, "colors": {"b": "#111111"}}})")),
                  QString());
        server.on("GET", "/api/v1/theme", FixtureResponse{200, c.body});
        ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
        EXPECT_EQ(keys().textTheme, c.textStyles);
        EXPECT_EQ(keys().colorTheme, c.colors);
        EXPECT_EQ(keys().startingPage, QStringLiteral("minis"));
    }
}

// Replacing the configuration builds the first page at once: a "workout" first page must find
// the new selection already there.
TEST_F(ChannelServiceTest, WorkoutSelectionIsSetBeforeTheConfigurationIsReplaced)
{
    std::vector<std::optional<qint64>> seenByTheNewConfiguration;
    auto subscription = container.listen(moduleKeysManagerProvider, [&](const auto &) {
        seenByTheNewConfiguration.push_back(container.read(selectedWorkoutIdProvider));
    });
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "workout", "workoutId": 12)"))), QString());
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "workout", "workoutId": 13)"))), QString());
    EXPECT_EQ(seenByTheNewConfiguration, (std::vector<std::optional<qint64>>{12, 13}));
}

TEST_F(ChannelServiceTest, UnreachableOrSilentThemeServerLeavesTheDefaults)
{
    const QString refused = QStringLiteral(R"({"apiKey": "k", "apiBaseUrl": "http://127.0.0.1:1"})");
    ASSERT_EQ(send(refused), QString());
    EXPECT_EQ(keys().colorTheme, rec::Json::object());

    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": {}})", "application/json", false, 4000});
    ASSERT_EQ(send(keysMessage()), QString()) << "the transfer time-out ends the wait";
    EXPECT_EQ(keys().colorTheme, rec::Json::object());
    EXPECT_EQ(keys().userId, QStringLiteral("u1"));
}

TEST_F(ChannelServiceTest, OtherMethodsAreIgnored)
{
    countSomething();
    const QVariant reply = runTask(host.callModule(QStringLiteral("somethingElse"), QStringLiteral("{}")));
    EXPECT_FALSE(reply.isValid());
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsStarted, 1) << "only getResult resets the counters";
}

TEST_F(ChannelServiceTest, TwoMessagesInQuickSuccessionTheLaterFinishWins)
{
    server.on("GET", "/api/v1/theme", FixtureResponse{404, "", "text/plain", false, 400});
    std::optional<QString> firstError;
    auto first = [&]() -> QCoro::Task<void> {
        co_await host.callModule(QStringLiteral("getResult"),
                                 keysMessage(QStringLiteral(R"(, "startingPage": "minis")")));
        firstError = QString();
    };
    auto task = first();
    ASSERT_EQ(send(QStringLiteral(R"({"theme": {}, "startingPage": "relief", "reliefId": 3})")), QString());
    EXPECT_EQ(keys().startingPage, QStringLiteral("relief"));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return firstError.has_value(); }));
    EXPECT_EQ(keys().startingPage, QStringLiteral("minis")) << "the first message finished last";
    EXPECT_EQ(keys().reliefId, 3);
}

TEST_F(ChannelServiceTest, ExitSendsTheCountersAndPopsEvenWithoutAnAnswer)
{
    countSomething();
    countSomething();
    container.read(usageDataManagerProvider.notifier())->incrementAssessmentsSubmitted();
    host.answerReceiveResultWith(RecordingHost::ResultAnswer::NoHandler);
    exitSDK(container);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 1; }));
    ASSERT_FALSE(host.argumentsOf(QStringLiteral("receiveResult")).isEmpty()) << "sent before the pop";
    EXPECT_EQ(host.argumentsOf(QStringLiteral("receiveResult")).front().toString(),
              QStringLiteral(R"({"assessmentsStarted":2,"assessmentsSubmitted":1,"exercisesViewed":0,)"
                             R"("workoutsStarted":0,"workoutsCompleted":0})"));

    host.answerReceiveResultWith(RecordingHost::ResultAnswer::Error);
    exitSDK(container);
    EXPECT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 2; }));
}

// One service for the visit: exitSDK sends through the one that registered at start-up instead of
// making (and registering) a new one each time.
TEST_F(ChannelServiceTest, OneServiceRegistersOnceAndExitSendsThroughIt)
{
    const std::shared_ptr<MethodChannelService> started = container.read(invokeMethodChannelProvider);
    zuno::test::processEvents();
    EXPECT_TRUE(container.exists(invokeMethodChannelProvider)) << "kept alive";
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
    EXPECT_EQ(keys().startingPage, QStringLiteral("minis"));
    exitSDK(container);
    exitSDK(container);
    EXPECT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 2; }));
    EXPECT_EQ(container.read(invokeMethodChannelProvider), started);
    ASSERT_EQ(send(keysMessage()), QString()) << "the registration still answers";
}

// The registration does not hold the service: it goes with its container, and a later call gets
// an empty reply.
TEST(ChannelServiceLifetime, TheServiceGoesWithItsContainer)
{
    RecordingHost host;
    std::weak_ptr<MethodChannelService> service;
    {
        Container container{{binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
                             hostPlatformProvider.overrideWithValue(&host.platform())}};
        service = container.read(invokeMethodChannelProvider);
    }
    EXPECT_TRUE(service.expired());
    EXPECT_NO_THROW(runTask(host.callModule(QStringLiteral("getResult"), QStringLiteral("{}")), 5s));
}

} // namespace
