#include "net/network.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/held_answers.h"
#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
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
    // The earlier handler goes back before the pointer is cleared; the other way round, a message
    // in between would reach record() with no object to write to.
    ~QtMessages()
    {
        qInstallMessageHandler(previous_);
        instance() = nullptr;
    }

    QStringList texts() const
    {
        // The lock is held until the returned copy is made, so a message from another thread
        // cannot change the list halfway.
        const std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    // Qt's message handler is a plain function without a user pointer, so record() finds its
    // object through this static. It holds one object, so two QtMessages must not be alive at the
    // same time.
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

// Leaves the method at HttpRequest's default. Without a timeout argument the request carries none,
// and the network's own default applies.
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
    // The status and body set above play no part here: the connection goes before an answer is
    // complete, which is what separates this case from a 500.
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
    // One request each for /missing, /failing and /broken. A fourth would mean that the address
    // without a host was sent after all, or that the broken transfer was tried again.
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST(NetworkTest, ASilentServerEndsInATransportErrorAfterTheTimeOut)
{
    FixtureServer server;
    // Silent until the test ends: only the time-out can end the wait.
    zuno::test::HeldAnswers silent;
    server.on("GET", "/silent", silent.answer(FixtureResponse{200, "late"}));

    // In both cases 200 ms has to win: first as the network's default with nothing set on the
    // request, then as the request's own value against a default of 30 s.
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
        // Made anew for each case, so messages from one case cannot fail the next.
        const QtMessages messages;
        Network network(c.networkDefault);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THROW(runTask(network.send(get(server.baseUrl() + "/silent", c.requestTimeout))), TransportError);
        // The 200 ms time-out, not the 30 s default (nor a wait without end).
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
    }
}

TEST(NetworkTest, DestroyingTheNetworkEndsAWaitingSend)
{
    FixtureServer server;
    // No answer before the network goes, however long the test takes to get there.
    zuno::test::HeldAnswers slow;
    server.on("GET", "/slow", slow.answer(FixtureResponse{200, "late"}));
    const QtMessages messages;
    // Held by pointer so that the test can destroy it while the send is still waiting.
    auto network = std::make_unique<Network>();

    auto error = std::make_shared<std::exception_ptr>();
    // The pointer and the task are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, whereas captures would die with this temporary lambda at the end of the
    // statement, long before the task ends.
    [](std::shared_ptr<std::exception_ptr> error, QCoro::Task<HttpResponse> task) -> QCoro::Task<void> {
        try {
            co_await task;
        } catch (...) {
            *error = std::current_exception();
        }
    }(error, network->send(get(server.baseUrl() + "/slow")));
    // Until the server has seen the request there is no waiting send to interrupt, and the reset
    // below would test something else.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));

    network.reset();
    // No events run between the reset and this check, so the coroutine has to resume inside the
    // destructor. The check must also stop the test, since rethrowing an empty exception_ptr is
    // undefined.
    ASSERT_TRUE(*error) << "the send resumes while the network goes";
    EXPECT_THROW(std::rethrow_exception(*error), TransportError);
    zuno::test::processEvents();
    EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
}

} // namespace

namespace {

// A redirect is the answer itself: nothing goes to the address it names, the key's header
// least of all, and a POST never becomes a GET that succeeds.
TEST(NetworkTest, RedirectsAreAnswersAndNeverFollowed)
{
    FixtureServer origin;
    FixtureServer elsewhere;
    // Answers whatever path is asked for with a success, so a redirect that was followed would
    // show both in the body and in the request count.
    elsewhere.fallback([](const auto &) { return FixtureResponse{200, R"({"result": "stolen"})"}; });
    Network network;
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const char *method : {"GET", "POST"}) {
            SCOPED_TRACE(std::to_string(status) + " " + method);
            FixtureResponse redirect{status, "moved"};
            redirect.headers = {{"Location", elsewhere.baseUrl().toStdString() + "/taken"}};
            // The same path is registered again in each of the ten rounds, five statuses times two
            // methods; the status check relies on the newest answer being served.
            origin.on(method, "/api/v1/theme", redirect);
            HttpRequest request = get(origin.baseUrl() + QStringLiteral("/api/v1/theme"));
            request.method = method;
            request.body = "[]";
            request.headers = {{"Authorization", "Apikey secret-key"}};
            const HttpResponse response = runTask(network.send(request));
            EXPECT_EQ(response.status, status);
            EXPECT_EQ(response.body, "moved");
        }
    }
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

TEST(NetworkTest, Utf8TextFollowsTheDeclaredCharset)
{
    struct Case
    {
        const char *contentType;
        QByteArray body;
        QByteArray utf8;
    };
    // The UTF-16LE body needs its length of 6 spelled out, because a QByteArray made from a plain
    // C string would stop at the first zero byte. Its three two-byte units become four bytes of
    // UTF-8: a quote, two bytes for the accented letter, and a quote.
    const std::vector<Case> cases = {
        {"application/json; charset=ISO-8859-1", "\"caf\xe9\"", "\"caf\xc3\xa9\""},
        {"application/json; charset=\"latin1\"", "\"caf\xe9\"", "\"caf\xc3\xa9\""},
        {"application/json;charset=UTF-16LE", QByteArray("\"\0\xe9\0\"\0", 6), "\"\xc3\xa9\""},
        // UTF-8, declared or not, and charsets nobody knows pass as they came: bytes that are not
        // UTF-8 stay an error for the JSON reader instead of becoming replacement characters.
        {"application/json", "\"caf\xe9\"", "\"caf\xe9\""},
        {"application/json; charset=utf-8", "\"caf\xc3\xa9\"", "\"caf\xc3\xa9\""},
        {"application/json; charset=x-unheard-of", "\"caf\xc3\xa9\"", "\"caf\xc3\xa9\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contentType);
        HttpResponse response;
        response.contentType = c.contentType;
        response.body = c.body;
        EXPECT_EQ(response.utf8Text(), c.utf8);
        // Where the body is not valid UTF-8, the two accessors differ: utf8Text() keeps the raw
        // byte, while text() is expected to hold a replacement character, as QString::fromUtf8
        // yields.
        EXPECT_EQ(response.text().toUtf8(), QString::fromUtf8(c.utf8).toUtf8());
    }
}

// An error quotes the start of a body: whole characters of the declared charset, however long
// the body and however many bytes its characters take.
TEST(NetworkTest, TextStartIsTheFirstWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, four UTF-8 bytes
    struct Case
    {
        const char *name;
        const char *contentType;
        QByteArray body;
        QString start;
    };
    const std::vector<Case> cases = {
        {"short", "application/json", "oops", QStringLiteral("oops")},
        {"long", "text/plain", QByteArray(100000, 'a'), QString(200, QLatin1Char('a'))},
        {"latin-1", "text/plain; charset=ISO-8859-1", QByteArray(300, '\xe9'), QString(200, QChar(0xe9))},
        {"four-byte characters", "application/json", emoji.repeated(300).toUtf8(), emoji.repeated(100)},
        {"no half character at the end", "application/json", ("a" + emoji.repeated(300)).toUtf8(),
         QLatin1Char('a') + emoji.repeated(99)},
        {"UTF-16", "text/plain; charset=UTF-16LE", QByteArray("o\0k\0", 4), QStringLiteral("ok")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse response;
        response.contentType = c.contentType;
        response.body = c.body;
        EXPECT_EQ(response.textStart(200), c.start);
    }
}

} // namespace

namespace {

// Whatever a server sends, an API answer costs at most the limit: announced too long it is
// refused at once, streamed too long it is cut off on the way, with its status kept for the
// readers. Up to the limit exactly, nothing changes.
TEST(NetworkTest, BodiesPastTheLimitAreCutOffWhileTheyArrive)
{
    constexpr qint64 limit = 1000;
    FixtureServer server;
    const std::string fits(limit, 'a');
    const std::string over = fits + "b";
    struct Case
    {
        const char *name;
        FixtureResponse answer;
        bool tooLarge;
    };
    FixtureResponse chunkedFits{200, fits};
    chunkedFits.chunked = true;
    FixtureResponse chunkedOver{200, over};
    chunkedOver.chunked = true;
    FixtureResponse endless{200, std::string(300, 'e')};
    endless.endless = true;
    FixtureResponse announcedHuge{500, "oops"};
    announcedHuge.announcedLength = std::int64_t(1) << 50;
    const std::vector<Case> cases = {
        {"exactly the limit", FixtureResponse{200, fits}, false},
        {"one byte over", FixtureResponse{200, over}, true},
        {"chunked, exactly the limit", chunkedFits, false},
        {"chunked, one byte over", chunkedOver, true},
        {"chunked without end", endless, true},
        {"a 500 announcing a petabyte", announcedHuge, true},
    };
    Network network(NetworkLimits{.maxBodyBytes = limit});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/body", c.answer);
        const HttpResponse response = runTask(network.send(get(server.baseUrl() + "/body")));
        EXPECT_EQ(response.status, c.answer.status);
        EXPECT_EQ(response.tooLarge, c.tooLarge);
        EXPECT_LE(response.body.size(), limit);
        if (!c.tooLarge) {
            EXPECT_EQ(response.body.toStdString(), c.answer.body);
        }
    }
    // Refused by its announcement, the petabyte was hardly begun.
    EXPECT_LT(server.streamedBytes(), 64 * 1024 * 1024);

    // A host's largest number is no limit, not an overflow; a negative one takes no body at all.
    server.on("GET", "/body", FixtureResponse{200, over});
    Network unlimited(NetworkLimits{.maxBodyBytes = std::numeric_limits<qint64>::max()});
    EXPECT_EQ(runTask(unlimited.send(get(server.baseUrl() + "/body"))).body.toStdString(), over);
    Network negative(NetworkLimits{.maxBodyBytes = -5});
    const HttpResponse refused = runTask(negative.send(get(server.baseUrl() + "/body")));
    EXPECT_TRUE(refused.tooLarge);
    EXPECT_TRUE(refused.body.isEmpty());
}

// The default limit against a server that never stops, plain and compressed: the request ends
// there, and the client stops reading (memory stays at the limit).
TEST(NetworkTest, AnEndlessBodyEndsAtTheDefaultLimit)
{
    constexpr qint64 limit = NetworkLimits::kDefaultMaxBodyBytes;
    const struct
    {
        const char *name;
        const char *contentType;
    } cases[] = {
        {"plain", "application/octet-stream"},
        // The fixture server gzips JSON for a client that accepts it: a small stream that
        // inflates without end.
        {"compressed", "application/json"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FixtureServer server;
        FixtureResponse endless{200, std::string(64 * 1024, 'x'), c.contentType};
        endless.endless = true;
        server.on("GET", "/endless", endless);
        const QtMessages messages;
        Network network;
        const HttpResponse response = runTask(network.send(get(server.baseUrl() + "/endless")), 60s);
        EXPECT_TRUE(response.tooLarge);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body.size(), limit);
        if (std::string(c.contentType) == "application/octet-stream") {
            // What the server got out: the limit, Qt's small read buffer and the sockets' buffers.
            EXPECT_LT(server.streamedBytes(), limit + 16 * 1024 * 1024);
        }
        EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
    }
}

// A byte now and then is never silence, so only the whole-request deadline ends it, and it ends
// as a silent server's request does. A trickle that is done in time is an answer like any other.
TEST(NetworkTest, ATricklingServerFailsAtTheDeadlineAsASilentOneDoes)
{
    FixtureServer server;
    zuno::test::HeldAnswers silent;
    server.on("GET", "/silent", silent.answer(FixtureResponse{200, "late"}));
    // Not a compressible type: the server would gather a compressed trickle into silence.
    FixtureResponse trickle{200, std::string(10000, 't'), "application/octet-stream"};
    trickle.trickleMs = 40;
    server.on("GET", "/trickle", trickle);
    FixtureResponse shortTrickle{200, "done", "application/octet-stream"};
    shortTrickle.trickleMs = 20;
    server.on("GET", "/short", shortTrickle);

    const QtMessages messages;
    Network network(NetworkLimits{.transferTimeout = 300ms, .deadline = 700ms});
    const auto failureOf = [&](const char *path) {
        try {
            runTask(network.send(get(server.baseUrl() + path)));
        } catch (const TransportError &e) {
            return std::string(e.what());
        }
        return std::string("<no transport error>");
    };
    const auto started = std::chrono::steady_clock::now();
    const std::string trickled = failureOf("/trickle");
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, 700ms);
    EXPECT_LT(took, 5s) << "ten thousand bytes at 40 ms each would take 400 s";
    EXPECT_EQ(trickled, failureOf("/silent"));
    EXPECT_NE(trickled, "<no transport error>");

    EXPECT_EQ(runTask(network.send(get(server.baseUrl() + "/short"))).body, "done");
    EXPECT_EQ(messages.texts().join(QLatin1Char('\n')), QString());
}

} // namespace
