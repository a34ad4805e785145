/*
 * Sends "getResult" messages from a recording host to the module's channel service and checks what
 * they do to the module's state. A message resets the usage counters, is decoded, fetches its
 * theme over HTTP if it carries none, and then sets the workout selection and replaces the
 * configuration. Overlapping messages are ranked by arrival, so an overtaken one ends with the
 * superseded error. The way out is covered too: exitSDK sends the counters to the host and then
 * asks for a pop.
 */
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "persistence/usage_data.h"
#include "services/exit_sdk.h"
#include "services/host_providers.h"
#include "services/method_channel_service.h"

#include "net/network_provider.h"
#include "support/async.h"
#include "support/fixture_server.h"
#include "support/held_answers.h"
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
        // With 404 as the standing answer, a message without a theme still succeeds and leaves
        // both theme objects empty. A test that needs another answer registers the same path
        // again.
        server.on("GET", "/api/v1/theme", FixtureResponse{404, ""});
        // Touch the holder so the service registers its handler, as start-up does.
        container.read(invokeMethodChannelProvider);
    }

    // The host's "getResult"; returns the error text, or "" when the call succeeded.
    QString send(const QVariant &argument)
    {
        try {
            // The limit is far above the network's 1500 ms, so a message whose theme server stays
            // silent ends by itself first.
            runTask(host.callModule(QStringLiteral("getResult"), argument), 20s);
            return {};
        } catch (const PlatformError &e) {
            // An empty string already means success, so an error without text gets a marker to
            // keep the two apart.
            return e.message().isEmpty() ? QStringLiteral("<empty error>") : e.message();
        }
    }
    // The explicit QVariant selects the other overload; passing json as it is would call this one
    // again without end.
    QString send(const QString &json) { return send(QVariant(json)); }

    QString base() const { return server.baseUrl(); }
    // The extra text lands just before the closing brace, so it must be empty or start with a
    // comma: ', "workoutId": 12' adds one more key. Both values go through a single arg() call, so
    // a percent sign in one is not taken for a placeholder of the other.
    QString keysMessage(const QString &extra = {}) const
    {
        return QStringLiteral(R"({"apiKey": "k1", "userId": "u1", "apiBaseUrl": "%1"%2})").arg(base(), extra);
    }
    // Returns a copy, so a value taken before a message can be compared with the state after it.
    ModuleKeys keys() { return container.read(moduleKeysManagerProvider); }
    // Makes the counters differ from UsageData{}; without that a reset could not be seen.
    void countSomething() { container.read(usageDataManagerProvider.notifier())->incrementAssessmentsStarted(); }

    // Members are destroyed in reverse order, so the container goes first, while the host whose
    // messenger and platform it points to still exists. Moving it above the host would leave it
    // with dangling pointers during teardown.
    zuno::test::FixtureServer server;
    RecordingHost host;
    Container container{{binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
                         hostPlatformProvider.overrideWithValue(&host.platform()),
                         networkProvider.overrideWithValue(std::make_shared<Network>(1500ms))}};
};

// The request must be authorised with the key from this very message, although the configuration
// holding that key is replaced only after the fetch.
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
    EXPECT_EQ(rec::jsonOf(k.colorTheme), rec::Json::object()) << "404: all colour defaults";
    EXPECT_EQ(rec::jsonOf(k.textTheme), rec::Json::object());
    EXPECT_EQ(k.dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(k.startingPage, QStringLiteral("directory"));
}

TEST_F(ChannelServiceTest, ServerThemeReplacesTheCurrentOne)
{
    // The server wraps the theme in "result", while a host message carries the same two objects
    // under "theme".
    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": {"text_styles": {"title_large": {"size": 20}},
                                      "colors": {"zuno_navy": "#101010"}}})"});
    ASSERT_EQ(send(keysMessage()), QString());
    EXPECT_EQ(rec::jsonOf(*keys().colorTheme).at("zuno_navy"), "#101010");
    EXPECT_EQ(rec::jsonOf(*keys().textTheme).at("title_large").at("size"), 20);
}

// The second message has no text_styles, so the size 15 from the first must survive while the
// colours change. Neither message has an apiKey or apiBaseUrl; these are required when the theme
// has to be fetched.
TEST_F(ChannelServiceTest, ThemeInTheMessageKeepsWhatItLeavesOut)
{
    ASSERT_EQ(send(QStringLiteral(R"({"theme": {"text_styles": {"body_large": {"size": 15}}, "colors": {}}})")),
              QString());
    ASSERT_EQ(send(QStringLiteral(R"({"theme": {"colors": {"zuno_navy": "#000000"}}})")), QString());
    EXPECT_EQ(server.requestCount(), 0u) << "no server request when the host sends a theme";
    EXPECT_EQ(rec::jsonOf(*keys().colorTheme).at("zuno_navy"), "#000000");
    EXPECT_EQ(rec::jsonOf(*keys().textTheme).at("body_large").at("size"), 15)
        << "the text styles keep their previous value";
}

// What a missing key means depends on the field: assessmentId and the workout selection keep their
// last value, while dashboard_items goes back to the defaults.
TEST_F(ChannelServiceTest, DashboardItemsWorkoutIdAndKeptValues)
{
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "dashboard_items": [], "assessmentId": 5, "workoutId": 12)"))),
              QString());
    // An empty list is a value in its own right and is not replaced by the default items.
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
    // This starting page is not the default one, so a failed message that put the defaults back
    // would show in the comparison with this snapshot.
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
    const ModuleKeys before = keys();
    struct Case
    {
        const char *name;
        QVariant argument;
        // A fragment of the expected error, enough to tell which check refused the message.
        const char *errorContains;
    };
    // Some cases depend on detail. 5.0 is refused although its value is whole, and 1e999 is beyond
    // the range of a double, so the text fails to parse at all. In ["minis", 3] the error names
    // the index of the wrong item, 1. The userId case also rewrites "u1" to 7, because keysMessage
    // already has that key: both copies are then wrong, whichever one the parser keeps.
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
        // Counts anew for each case, since the message before has cleared the counters; otherwise
        // the reset check would pass even if nothing were reset.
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
    // Nesting this deep makes the whole body fail to parse, so nothing is taken from it, not even
    // the parts outside the brackets.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case
    {
        const char *name;
        std::string body;
        // The two objects expected after the fetch. With valid text styles and colours given as a
        // list, the styles are already taken when the colours fail, so the result is size 20 and
        // an empty colour object.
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
        // Fills both objects first, so that finding them empty later shows that the fetch cleared
        // them. The old "a" and "b" entries must not survive even where the server's theme is
        // unusable.
        ASSERT_EQ(send(QStringLiteral(R"({"theme": {"text_styles": {"a": {}}, "colors": {"b": "#111111"}}})")),
                  QString());
        server.on("GET", "/api/v1/theme", FixtureResponse{200, c.body});
        // The message carries no theme, which forces the fetch, and a starting page, which shows
        // that the rest of it was applied all the same.
        ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
        EXPECT_EQ(rec::jsonOf(keys().textTheme), c.textStyles);
        EXPECT_EQ(rec::jsonOf(keys().colorTheme), c.colors);
        EXPECT_EQ(keys().startingPage, QStringLiteral("minis"));
    }
}

// Replacing the configuration builds the first page at once: a "workout" first page must find
// the new selection already there.
TEST_F(ChannelServiceTest, WorkoutSelectionIsSetBeforeTheConfigurationIsReplaced)
{
    // Filled inside the listener, so it records what a dependent sees at the moment of the change
    // and not after send() has returned. With the two steps swapped it would hold an empty value
    // and 12 instead of 12 and 13.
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
    // Nothing is expected to listen on loopback port 1, so the connection is refused at once.
    const QString refused = QStringLiteral(R"({"apiKey": "k", "apiBaseUrl": "http://127.0.0.1:1"})");
    ASSERT_EQ(send(refused), QString());
    EXPECT_EQ(rec::jsonOf(keys().colorTheme), rec::Json::object());

    // The answer is held back 4000 ms, longer than the network's 1500 ms limit, so the request
    // ends without a theme.
    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": {}})", "application/json", false, 4000});
    ASSERT_EQ(send(keysMessage()), QString()) << "the transfer time-out ends the wait";
    EXPECT_EQ(rec::jsonOf(keys().colorTheme), rec::Json::object());
    // The refused message had no userId, so this value shows that the second configuration was
    // applied in spite of the time-out.
    EXPECT_EQ(keys().userId, QStringLiteral("u1"));
}

TEST_F(ChannelServiceTest, OtherMethodsAreIgnored)
{
    countSomething();
    const QVariant reply = runTask(host.callModule(QStringLiteral("somethingElse"), QStringLiteral("{}")));
    // A method the service does not know gets an empty reply and no error.
    EXPECT_FALSE(reply.isValid());
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsStarted, 1) << "only getResult resets the counters";
}

// A "getResult" left running: its outcome ("" or the error text) once it ends.
struct PendingCall
{
    // Unset while the call runs. Success is an empty string, so a plain QString could not tell a
    // finished call from a running one.
    std::optional<QString> outcome;
    std::optional<QCoro::Task<void>> task;

    void start(RecordingHost &host, const QString &message)
    {
        // The lambda captures nothing, because captures live in the lambda object, a temporary
        // that is gone before the coroutine resumes, while parameters are kept in its frame. The
        // message is copied for the same reason. The host and the outcome are references, so the
        // host must outlive the call and this object must neither move nor die while it runs.
        task.emplace([](RecordingHost &h, QString m, std::optional<QString> &out) -> QCoro::Task<void> {
            try {
                co_await h.callModule(QStringLiteral("getResult"), m);
                out = QString();
            } catch (const PlatformError &e) {
                out = e.message();
            }
        }(host, message, outcome));
    }
    bool done() const { return outcome.has_value(); }
};

// The last message received wins, whichever finishes last: an older message whose theme comes
// from a slow server must not replace a newer one (another user, another server) when it ends.
TEST_F(ChannelServiceTest, AMessageOvertakenWhileItsThemeIsFetchedIsNotApplied)
{
    zuno::test::FixtureServer older;
    // Holds the server's answer until release(), so the test sets the finishing order itself and
    // does not depend on delays.
    zuno::test::HeldAnswers olderTheme;
    older.on("GET", "/api/v1/theme",
             olderTheme.answer(FixtureResponse{200, R"({"result": {"colors": {"a": "#111111"}}})"}));
    const QString olderMessage =
        QStringLiteral(R"({"apiKey": "old-key", "userId": "old-user", "apiBaseUrl": "%1", "startingPage": "minis",)"
                       R"( "workoutId": 12})")
            .arg(older.baseUrl());

    PendingCall first;
    countSomething();
    first.start(host, olderMessage);
    // Once the request has arrived, the older message is known to be received and waiting for its
    // theme, so the next one is surely the later.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return older.requestCount() == 1; }));
    EXPECT_EQ(container.read(usageDataManagerProvider), UsageData{}) << "reset on arrival";

    // The first message has already cleared the counters, so one is counted again to make the
    // second reset visible.
    countSomething();
    // This message brings its own theme and needs no fetch, so it completes while the older one is
    // still held.
    ASSERT_EQ(
        send(QStringLiteral(R"({"apiKey": "new-key", "userId": "new-user", "theme": {"colors": {"b": "#222222"}},)"
                            R"( "startingPage": "relief", "reliefId": 3})")),
        QString());
    EXPECT_EQ(container.read(usageDataManagerProvider), UsageData{}) << "every message resets the counters";
    EXPECT_EQ(keys().userId, QStringLiteral("new-user"));

    // The older fetch now succeeds with a usable theme, so it is the message's place in the order
    // that stops it. Its caller learns of this through an error.
    olderTheme.release();
    ASSERT_TRUE(zuno::test::waitUntil([&] { return first.done(); }));
    EXPECT_EQ(*first.outcome, QString::fromLatin1(MethodChannelService::kSupersededMessage));
    const ModuleKeys k = keys();
    EXPECT_EQ(k.userId, QStringLiteral("new-user"));
    EXPECT_EQ(k.apiKey, QStringLiteral("new-key"));
    EXPECT_EQ(k.startingPage, QStringLiteral("relief"));
    EXPECT_EQ(rec::jsonOf(k.colorTheme), (rec::Json{{"b", "#222222"}}));
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::nullopt) << "nothing of the older message applies";
}

// Both messages wait for their server's theme; the later received wins in either finishing order.
TEST_F(ChannelServiceTest, TheLaterReceivedOfTwoSlowMessagesWinsWhicheverFinishesFirst)
{
    for (const bool olderFinishesFirst : {true, false}) {
        SCOPED_TRACE(olderFinishesFirst ? "the older finishes first" : "the newer finishes first");
        zuno::test::FixtureServer older;
        zuno::test::FixtureServer newer;
        zuno::test::HeldAnswers olderTheme;
        zuno::test::HeldAnswers newerTheme;
        older.on("GET", "/api/v1/theme", olderTheme.answer(FixtureResponse{404, ""}));
        newer.on("GET", "/api/v1/theme",
                 newerTheme.answer(FixtureResponse{200, R"({"result": {"colors": {"zuno_navy": "#101010"}}})"}));
        const auto message = [](const char *user, const QString &base) {
            return QStringLiteral(R"({"apiKey": "k", "userId": "%1", "apiBaseUrl": "%2"})")
                .arg(QLatin1String(user), base);
        };
        PendingCall first;
        PendingCall second;
        first.start(host, message("old-user", older.baseUrl()));
        // Waiting for each request before going on fixes the order of arrival; both messages are
        // then held at their servers.
        ASSERT_TRUE(zuno::test::waitUntil([&] { return older.requestCount() == 1; }));
        second.start(host, message("new-user", newer.baseUrl()));
        ASSERT_TRUE(zuno::test::waitUntil([&] { return newer.requestCount() == 1; }));

        // The call whose theme is released first. The other stays held until this one is done,
        // which makes the finishing order certain.
        PendingCall &early = olderFinishesFirst ? first : second;
        (olderFinishesFirst ? olderTheme : newerTheme).release();
        ASSERT_TRUE(zuno::test::waitUntil([&] { return early.done(); }));
        (olderFinishesFirst ? newerTheme : olderTheme).release();
        ASSERT_TRUE(zuno::test::waitUntil([&] { return first.done() && second.done(); }));

        // This holds in both rounds. Even when the older message ends first, with the newer one
        // still waiting, it is refused, because the order is set on arrival and not when a
        // configuration is applied.
        EXPECT_EQ(*first.outcome, QString::fromLatin1(MethodChannelService::kSupersededMessage));
        EXPECT_EQ(*second.outcome, QString());
        EXPECT_EQ(keys().userId, QStringLiteral("new-user"));
        EXPECT_EQ(keys().apiBaseUrl, newer.baseUrl());
        EXPECT_EQ(rec::jsonOf(keys().colorTheme), (rec::Json{{"zuno_navy", "#101010"}}));
    }
}

// A later message that fails to decode changes nothing, so the one before it still applies, as
// it would had it finished first.
TEST_F(ChannelServiceTest, AMalformedLaterMessageOvertakesNothing)
{
    zuno::test::HeldAnswers theme;
    server.on("GET", "/api/v1/theme", theme.answer(FixtureResponse{404, ""}));
    PendingCall first;
    first.start(host, keysMessage(QStringLiteral(R"(, "startingPage": "minis")")));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return server.requestCount() == 1; }));
    // The wrong type is found while decoding, before the message takes a place in the order, so
    // the held one still counts as the latest.
    EXPECT_TRUE(send(keysMessage(QStringLiteral(R"(, "assessmentId": "5")"))).contains(QLatin1String("assessmentId")));
    theme.release();
    ASSERT_TRUE(zuno::test::waitUntil([&] { return first.done(); }));
    EXPECT_EQ(*first.outcome, QString());
    EXPECT_EQ(keys().startingPage, QStringLiteral("minis"));
}

TEST_F(ChannelServiceTest, ExitSendsTheCountersAndPopsEvenWithoutAnAnswer)
{
    countSomething();
    countSomething();
    container.read(usageDataManagerProvider.notifier())->incrementAssessmentsSubmitted();
    // The host leaves "receiveResult" unhandled here and answers with an error further down;
    // neither may keep the user inside the module.
    host.answerReceiveResultWith(RecordingHost::ResultAnswer::NoHandler);
    exitSDK(container);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 1; }));
    ASSERT_FALSE(host.argumentsOf(QStringLiteral("receiveResult")).isEmpty()) << "sent before the pop";
    // Compared as exact text, so the order of the keys and the absence of spaces are checked too.
    // The 2 and the 1 come from the three increments above.
    EXPECT_EQ(host.argumentsOf(QStringLiteral("receiveResult")).front().toString(),
              QStringLiteral(R"({"assessmentsStarted":2,"assessmentsSubmitted":1,"exercisesViewed":0,)"
                             R"("workoutsStarted":0,"workoutsCompleted":0})"));

    // This second exit also shows that the first one ended properly: while an exit is on its way,
    // another is ignored.
    host.answerReceiveResultWith(RecordingHost::ResultAnswer::Error);
    exitSDK(container);
    EXPECT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 2; }));
}

// A second way out taken while the first is on its way (a double tap on "Close", the back key
// meanwhile) neither sends the counters again nor asks for a second pop, which would pop the
// host's own screen; a module the host kept on screen may leave again afterwards.
TEST_F(ChannelServiceTest, AnExitOnItsWayTakesNoSecond)
{
    countSomething();
    exitSDK(container);
    // Called before the event loop has run again, so the first exit is still on its way.
    exitSDK(container);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 1; }));
    // Gives a second pop the chance to arrive; without this the count of 1 could merely mean that
    // it had not come yet.
    zuno::test::processEvents();
    EXPECT_EQ(host.popCount(), 1);
    EXPECT_EQ(host.argumentsOf(QStringLiteral("receiveResult")).size(), 1);

    exitSDK(container);
    EXPECT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 2; }));
    EXPECT_EQ(host.argumentsOf(QStringLiteral("receiveResult")).size(), 2);
}

// One service for the visit: exitSDK sends through the one that registered at start-up instead of
// making (and registering) a new one each time.
TEST_F(ChannelServiceTest, OneServiceRegistersOnceAndExitSendsThroughIt)
{
    const std::shared_ptr<MethodChannelService> started = container.read(invokeMethodChannelProvider);
    // Lets pending disposals run, so that a holder nobody watches would be gone by the next check.
    zuno::test::processEvents();
    EXPECT_TRUE(container.exists(invokeMethodChannelProvider)) << "kept alive";
    ASSERT_EQ(send(keysMessage(QStringLiteral(R"(, "startingPage": "minis")"))), QString());
    EXPECT_EQ(keys().startingPage, QStringLiteral("minis"));
    exitSDK(container);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 1; }));
    exitSDK(container);
    EXPECT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 2; }));
    // Compares the pointers: an equal value means the very object made at start-up, after two
    // exits.
    EXPECT_EQ(container.read(invokeMethodChannelProvider), started);
    ASSERT_EQ(send(keysMessage()), QString()) << "the registration still answers";
}

// The registration does not hold the service: it goes with its container, and a later call gets
// an empty reply.
TEST(ChannelServiceLifetime, TheServiceGoesWithItsContainer)
{
    RecordingHost host;
    // A weak pointer, so that the test does not itself keep the service alive.
    std::weak_ptr<MethodChannelService> service;
    {
        Container container{{binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
                             hostPlatformProvider.overrideWithValue(&host.platform())}};
        service = container.read(invokeMethodChannelProvider);
    }
    EXPECT_TRUE(service.expired());
    // The host outlives the container, so it can still call in after the service is gone; the call
    // must end normally within the limit.
    EXPECT_NO_THROW(runTask(host.callModule(QStringLiteral("getResult"), QStringLiteral("{}")), 5s));
}

} // namespace
