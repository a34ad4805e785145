#include "net/network.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

using namespace zuno;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;
using zuno::test::waitUntil;

namespace {

// What Qt prints while it lives (from any thread); the module prints nothing.
class QtMessages
{
public:
    QtMessages() : previous_(qInstallMessageHandler(&QtMessages::record)) { instance() = this; }
    ~QtMessages()
    {
        qInstallMessageHandler(previous_);
        instance() = nullptr;
    }

    QStringList texts() const
    {
        const std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    static QtMessages *&instance()
    {
        static QtMessages *current = nullptr;
        return current;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QtMessages *self = instance();
        const std::lock_guard lock(self->mutex_);
        self->texts_ << text;
    }

    QtMessageHandler previous_;
    mutable std::mutex mutex_;
    QStringList texts_;
};

HttpRequest get(const QString &url, std::optional<std::chrono::milliseconds> timeout = std::nullopt)
{
    HttpRequest request;
    request.url = QUrl(url);
    request.timeout = timeout;
    return request;
}

TEST(NetworkTest, StatusAnswersAreResponsesAndABrokenTransferIsATransportError)
{
    FixtureServer server;
    server.on("GET", "/missing", FixtureResponse{404, "no such thing", "text/plain"});
    server.on("GET", "/failing", FixtureResponse{500, "oops", "text/plain"});
    FixtureResponse broken{200, "never sent"};
    broken.dropConnection = true;
    server.on("GET", "/broken", broken);
    Network network;

    for (const auto &[path, status, body] :
         {std::tuple{"/missing", 404, "no such thing"}, std::tuple{"/failing", 500, "oops"}}) {
        SCOPED_TRACE(path);
        const HttpResponse response = runTask(network.send(get(server.baseUrl() + path)));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.contentType, "text/plain");
    }
    EXPECT_THROW(runTask(network.send(get(server.baseUrl() + "/broken"))), TransportError);

    // Nothing is sent to an address without a host.
    EXPECT_THROW(runTask(network.send(get("http:///no-host"))), TransportError);
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST(NetworkTest, ASilentServerEndsInATransportErrorAfterTheTimeOut)
{
    FixtureServer server;
    FixtureResponse silent{200, "late"};
    silent.delayMs = 1500;
    server.on("GET", "/silent", silent);

    const struct
    {
        const char *name;
        std::chrono::milliseconds networkDefault;
        std::optional<std::chrono::milliseconds> requestTimeout;
    } cases[] = {
        {"the network's default", 200ms, std::nullopt},
        {"the request's own", 30s, 200ms},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QtMessages messages;
        Network network(c.networkDefault);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THROW(runTask(network.send(get(server.baseUrl() + "/silent", c.requestTimeout))), TransportError);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);
        EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
    }
}

TEST(NetworkTest, DestroyingTheNetworkEndsAWaitingSend)
{
    FixtureServer server;
    FixtureResponse slow{200, "late"};
    slow.delayMs = 500;
    server.on("GET", "/slow", slow);
    const QtMessages messages;
    auto network = std::make_unique<Network>();

    auto error = std::make_shared<std::exception_ptr>();
    [](std::shared_ptr<std::exception_ptr> error, QCoro::Task<HttpResponse> task) -> QCoro::Task<void> {
        try {
            co_await task;
        } catch (...) {
            *error = std::current_exception();
        }
    }(error, network->send(get(server.baseUrl() + "/slow")));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));

    network.reset();
    ASSERT_TRUE(*error) << "the send resumes while the network goes";
    EXPECT_THROW(std::rethrow_exception(*error), TransportError);
    zuno::test::processEvents();
    EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
}

} // namespace
