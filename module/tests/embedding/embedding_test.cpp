// The module as a host program sees it: only the installed API (zuno/module.h and the channel
// headers) and the shared library, whose other symbols are hidden. Each host here does something
// an integrator naturally does: destroy the module from a callback, open a second visit while
// the first object still exists.
#include "accessible_press.h"

#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "channel/method_codec.h"
#include "channel/platform_error.h"
#include "zuno/module.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace zuno;

namespace {

bool waitUntil(const std::function<bool()> &done, int milliseconds = 20000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void letQueuedWorkRun()
{
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct CallOutcome
{
    bool done = false;
    std::optional<QString> errorCode;
};

// A host: its end of the channel, the platform calls, and the module object(s) it holds. It
// writes down what reaches it, in order.
class Host : public HostPlatform
{
public:
    Host()
    {
        channel.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<QVariant> {
            if (call.method == QLatin1String("receiveResult")) {
                events.push_back(QStringLiteral("receiveResult ") + call.argument.toString());
                if (onReceiveResult)
                    onReceiveResult();
            }
            co_return QVariant();
        });
    }
    ~Host() override
    {
        module.reset();
        letQueuedWorkRun();
    }

    std::unique_ptr<ZunoModule> open()
    {
        auto opened = std::make_unique<ZunoModule>(messengers.moduleSide(), *this, settings());
        opened->window().resize(375, 812);
        opened->window().show();
        return opened;
    }

    void popModuleScreen() override
    {
        events.push_back(QStringLiteral("popModuleScreen"));
        if (onPop)
            onPop();
    }

    // Sends "getResult"; the outcome is filled in when the reply arrives.
    std::shared_ptr<CallOutcome> configure(QString configuration, std::function<void()> then = {})
    {
        auto outcome = std::make_shared<CallOutcome>();
        [](MethodChannel &channel, QString text, std::shared_ptr<CallOutcome> outcome,
           std::function<void()> then) -> QCoro::Task<void> {
            try {
                co_await channel.invokeMethod(QStringLiteral("getResult"), text);
            } catch (const PlatformError &error) {
                outcome->errorCode = error.code();
            }
            outcome->done = true;
            if (then)
                then();
        }(channel, std::move(configuration), outcome, std::move(then));
        return outcome;
    }

    // A configuration that needs no server (the theme is given).
    static QString configuration(const QString &startingPage = QStringLiteral("directory"))
    {
        return QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "startingPage": "%1"})").arg(startingPage);
    }

    // Presses the shown control of that accessible name as a screen reader does.
    bool press(ZunoModule &target, const QString &name)
    {
        return waitUntil([&] { return pressAccessible(target.window(), name); });
    }

    ModuleSettings settings() const
    {
        ModuleSettings s;
        s.cacheDirectory = cache.path();
        return s;
    }

    QTemporaryDir cache;
    InProcessMessengerPair messengers;
    MethodChannel channel{QString(kResultChannelName), messengers.hostSide()};
    std::unique_ptr<ZunoModule> module;
    std::vector<QString> events;
    std::function<void()> onReceiveResult;
    std::function<void()> onPop;
};

const QString kZeroCounters = QStringLiteral(R"(receiveResult {"assessmentsStarted":0,"assessmentsSubmitted":0,)"
                                             R"("exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

class EmbeddingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QAccessible::setActive(true); }
};

bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// Qt Multimedia (and the audio libraries it brings) is not part of a module that shows no video
// and plays no sound: the module's library does not need it, and the directory's first frame
// has not opened the media library. (First in this program, which plays no media at all.)
TEST_F(EmbeddingTest, TheDirectoryIsShownWithoutQtMultimedia)
{
    ASSERT_FALSE(multimediaMapped()) << "loaded with the module's library";
    Host host;
    host.module = host.open();
    bool swapped = false;
    QObject::connect(&host.module->window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    const auto configured = host.configure(Host::configuration());
    ASSERT_TRUE(waitUntil([&] { return configured->done && swapped; }));
    letQueuedWorkRun();
    EXPECT_FALSE(multimediaMapped()) << "opened for the directory";
}

// The user presses Close; the host destroys the module in the callback it is in.
TEST_F(EmbeddingTest, TheHostMayDestroyTheModuleInsideItsCallbacks)
{
    struct Case
    {
        const char *where;
        std::vector<QString> expected;
    };
    const std::vector<Case> cases = {
        // The counters have arrived when the host is asked to pop.
        {"popModuleScreen", {kZeroCounters, QStringLiteral("popModuleScreen")}},
        // Gone before the pop: the module calls nothing of the host's any more.
        {"receiveResult", {kZeroCounters}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        Host host;
        host.module = host.open();
        const auto configured = host.configure(Host::configuration());
        ASSERT_TRUE(waitUntil([&] { return configured->done; }));
        ASSERT_FALSE(configured->errorCode.has_value()) << configured->errorCode->toStdString();
        const std::function<void()> destroy = [&host] { host.module.reset(); };
        (QLatin1String(c.where) == QLatin1String("popModuleScreen") ? host.onPop : host.onReceiveResult) = destroy;

        ASSERT_TRUE(host.press(*host.module, QStringLiteral("Close")));
        ASSERT_TRUE(waitUntil([&] { return !host.module; })) << "the host's callback was not called";
        letQueuedWorkRun();
        EXPECT_EQ(host.events, c.expected);
        // The channel has nobody on the module's side any more.
        const auto late = host.configure(Host::configuration());
        ASSERT_TRUE(waitUntil([&] { return late->done; }));
        EXPECT_EQ(late->errorCode, QStringLiteral("missing-handler"));
    }
}

// A host that destroys the module when a "getResult" returns, or when the top route changes
// (here: the configuration's new starting page replaces the stack).
TEST_F(EmbeddingTest, TheHostMayDestroyTheModuleWhenAConfigurationReturnsOrTheTopRouteChanges)
{
    {
        Host host;
        host.module = host.open();
        const auto configured = host.configure(Host::configuration(QStringLiteral("movement-health-dashboard")),
                                               [&host] { host.module.reset(); });
        ASSERT_TRUE(waitUntil([&] { return configured->done; }));
        EXPECT_FALSE(host.module);
        letQueuedWorkRun();
    }
    {
        Host host;
        host.module = host.open();
        std::vector<QString> seen;
        host.module->onTopRouteChanged([&](const QString &name) {
            seen.push_back(name);
            host.module.reset();
        });
        const auto configured = host.configure(Host::configuration(QStringLiteral("movement-health-dashboard")));
        ASSERT_TRUE(waitUntil([&] { return configured->done && !seen.empty(); }));
        letQueuedWorkRun();
        EXPECT_FALSE(host.module);
        EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("movement-health-dashboard")})
            << "no callback after the module is gone";
    }
}

// A second visit made while the first object still exists: the new one is made first and the
// old one destroyed by the assignment. The new visit answers, and both visits' counters arrive.
TEST_F(EmbeddingTest, ASecondVisitMadeOverTheFirstAnswersGetResult)
{
    Host host;
    host.module = host.open();
    ASSERT_TRUE(waitUntil([c = host.configure(Host::configuration())] { return c->done; }));
    ASSERT_TRUE(host.press(*host.module, QStringLiteral("Close")));
    ASSERT_TRUE(waitUntil([&] { return host.events.size() == 2; }));

    host.module = host.open();
    const auto second = host.configure(Host::configuration(QStringLiteral("movement-health-dashboard")));
    ASSERT_TRUE(waitUntil([&] { return second->done; }));
    EXPECT_FALSE(second->errorCode.has_value()) << second->errorCode->toStdString();
    ASSERT_TRUE(waitUntil([&] { return host.module->topRouteName() == QLatin1String("movement-health-dashboard"); }));

    // Both at once for a while: the newer one has the channel; the older still leaves cleanly.
    std::unique_ptr<ZunoModule> older = std::exchange(host.module, host.open());
    const auto third = host.configure(Host::configuration());
    ASSERT_TRUE(waitUntil([&] { return third->done; }));
    EXPECT_FALSE(third->errorCode.has_value());
    ASSERT_TRUE(host.press(*older, QStringLiteral("Close")));
    ASSERT_TRUE(waitUntil([&] { return host.events.size() == 4; }));
    older.reset();
    const auto afterOlder = host.configure(Host::configuration());
    ASSERT_TRUE(waitUntil([&] { return afterOlder->done; }));
    EXPECT_FALSE(afterOlder->errorCode.has_value()) << "the older visit took the newer one's handler with it";

    ASSERT_TRUE(host.press(*host.module, QStringLiteral("Close")));
    ASSERT_TRUE(waitUntil([&] { return host.events.size() == 6; }));
    EXPECT_EQ(host.events, (std::vector<QString>{kZeroCounters, QStringLiteral("popModuleScreen"), kZeroCounters,
                                                 QStringLiteral("popModuleScreen"), kZeroCounters,
                                                 QStringLiteral("popModuleScreen")}));
}

// What the host sees of a configuration the module refuses: an error reply it must await.
TEST_F(EmbeddingTest, ARefusedConfigurationIsAnErrorReply)
{
    Host host;
    host.module = host.open();
    for (const char *refused : {R"(not json)", R"({"apiKey": "k", "userId": "u", "theme": {}, "assessmentId": "5"})"}) {
        const auto outcome = host.configure(QString::fromUtf8(refused));
        ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->errorCode, QStringLiteral("error")) << refused;
    }
}

// A host's own messenger (as one bridging to another language would be) that hands the module's
// messages to the host inside send, and speaks the codec itself.
class DirectMessenger : public BinaryMessenger
{
public:
    std::function<QByteArray(const QByteArray &)> host;
    Handler module;

    QCoro::Task<QByteArray> send(QString, QByteArray message) override
    {
        const QByteArray reply = host(message);
        return [](QByteArray bytes) -> QCoro::Task<QByteArray> { co_return bytes; }(reply);
    }
    void setMessageHandler(const QString &, Handler handler) override { module = std::move(handler); }
};

TEST_F(EmbeddingTest, AHostMessengerThatDeliversInsideSendMayDestroyTheModuleThere)
{
    DirectMessenger messenger;
    struct Platform : HostPlatform
    {
        int pops = 0;
        void popModuleScreen() override { ++pops; }
    } platform;
    QTemporaryDir cache;
    ModuleSettings settings;
    settings.cacheDirectory = cache.path();
    auto module = std::make_unique<ZunoModule>(messenger, platform, settings);
    module->window().resize(375, 812);
    module->window().show();
    std::vector<MethodCall> received;
    messenger.host = [&](const QByteArray &message) {
        received.push_back(decodeMethodCall(message));
        module.reset();
        return encodeSuccessReply({});
    };

    ASSERT_TRUE(messenger.module);
    std::optional<MethodReply> reply;
    [](DirectMessenger &m, std::optional<MethodReply> &out) -> QCoro::Task<void> {
        const QByteArray bytes = co_await m.module(encodeMethodCall(
            {QStringLiteral("getResult"), QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}})")}));
        out = decodeReply(bytes);
    }(messenger, reply);
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->error.has_value());

    ASSERT_TRUE(waitUntil([&] { return pressAccessible(module->window(), QStringLiteral("Close")); }));
    ASSERT_TRUE(waitUntil([&] { return !module; }));
    letQueuedWorkRun();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, QStringLiteral("receiveResult"));
    EXPECT_EQ(QStringLiteral("receiveResult ") + received[0].argument.toString(), kZeroCounters);
    EXPECT_EQ(platform.pops, 0) << "no call into the host after it destroyed the module";
}

// The same messenger resumes the host inside the module's reply to "getResult".
TEST_F(EmbeddingTest, AHostResumedInsideTheReplyMayDestroyTheModuleThere)
{
    DirectMessenger messenger;
    struct : HostPlatform
    {
        void popModuleScreen() override {}
    } platform;
    QTemporaryDir cache;
    ModuleSettings settings;
    settings.cacheDirectory = cache.path();
    auto module = std::make_unique<ZunoModule>(messenger, platform, settings);
    module->window().resize(375, 812);
    module->window().show();
    bool done = false;
    [](DirectMessenger &m, std::unique_ptr<ZunoModule> &target, bool &finished) -> QCoro::Task<void> {
        const QByteArray bytes = co_await m.module(encodeMethodCall(
            {QStringLiteral("getResult"),
             QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "startingPage": "minis"})")}));
        target.reset();
        finished = !decodeReply(bytes).error.has_value();
    }(messenger, module, done);
    ASSERT_TRUE(waitUntil([&] { return !module; }));
    letQueuedWorkRun();
    EXPECT_TRUE(done);
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const int status = RUN_ALL_TESTS();
    letQueuedWorkRun();
    return status;
}
