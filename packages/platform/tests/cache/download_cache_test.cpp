/*
 * Exercises the download cache end to end: URLs are fetched from loopback servers, looked up
 * again, evicted, refused, cut off or shared between processes, and the results are checked
 * against the bytes served, the requests counted and the files left on disk. Small builders make
 * the answers, and parameterized suites run one body over many of them. Tasks are driven to their
 * end with runTask, while background downloads, which report to nobody, are observed by polling.
 * Where a download has to outlive a statement, record() runs it beside the test and leaves its
 * result in a shared Outcome. The two-process tests start this same executable again, with
 * environment variables telling it which role to play.
 */
#include "cache/download_answer.h"
#include "cache/download_failure.h"
#include "cache_fixture.h"
#include "support/held_answers.h"
#include "support/streaming_server.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;
using namespace std::chrono_literals;

namespace {

using DownloadCacheTest = CacheFixture;

// Uses a content type the cache accepts, so a test that expects a refusal gets it from the status,
// the length or the connection it set, not from the type.
FixtureResponse binary(std::string body, int delayMs = 0)
{
    FixtureResponse response;
    response.body = std::move(body);
    response.contentType = "application/octet-stream";
    response.delayMs = delayMs;
    return response;
}

TEST_F(DownloadCacheTest, FetchedFileIsFoundByLaterLookupsWithTheServedBytes)
{
    const std::string body = binaryBody(100000);
    server.on("GET", "/clip.mp4", binary(body));
    auto cache = makeCache();
    const QUrl clip = url("/clip.mp4");

    // A lookup of something not cached answers none and sends nothing.
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    // Checked before the fetch below, since the count is cumulative and a request sent by the
    // lookup would later be hard to tell from the fetch's own.
    EXPECT_EQ(server.requestCount(), 0u);

    const CachedFile file = runTask(cache->fetch(clip));
    EXPECT_EQ(file.url, clip);
    EXPECT_EQ(file.size, qint64(body.size()));
    EXPECT_EQ(readFile(file.path), QByteArray::fromStdString(body));
    EXPECT_EQ(runTask(cache->lookup(clip)), file);
    // Answered from disk: the count below stays at 1 after two lookups and two fetches.
    EXPECT_EQ(runTask(cache->fetch(clip)), file);
    EXPECT_EQ(server.requestCount(), 1u);
    // The request asks for the bytes as stored, so the announced length counts the same bytes.
    EXPECT_EQ(server.requests().at(0).header("accept-encoding"), "identity");
}

TEST_F(DownloadCacheTest, BackgroundDownloadIsFoundOnceCompleteAndSurvivesANewCache)
{
    const std::string body = binaryBody(5000, 3);
    // The 100 ms delay leaves a window in which the request has reached the server but the file is
    // not complete.
    server.on("GET", "/intro.mp4", binary(body, 100));
    const QUrl intro = url("/intro.mp4");
    {
        auto cache = makeCache();
        cache->downloadInBackground(intro);
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
        // Running, not complete: a lookup does not see it.
        EXPECT_EQ(runTask(cache->lookup(intro)), std::nullopt);
        // Nothing can be awaited for a background download, so the lookup is repeated until it
        // finds the file.
        ASSERT_TRUE(waitUntil([&] { return runTask(cache->lookup(intro)).has_value(); }));
    }
    // The first cache went with its block, so this one has to find the file from what is in the
    // directory.
    auto reopened = makeCache();
    const auto found = runTask(reopened->lookup(intro));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(readFile(found->path), QByteArray::fromStdString(body));
    reopened->downloadInBackground(intro); // already cached: nothing to do
    // Gives a wrongly started transfer a chance to reach the server before the requests are
    // counted.
    processEvents();
    EXPECT_EQ(server.requestCount(), 1u);
}

// One answer that must not end up in the cache, with the name its test instance gets.
struct BrokenCase
{
    const char *name;
    FixtureResponse response;
};

class BrokenDownloadTest : public CacheFixture, public ::testing::WithParamInterface<BrokenCase>
{};

TEST_P(BrokenDownloadTest, LeavesNothingALookupReturnsAndNoFiles)
{
    server.on("GET", "/clip.mp4", GetParam().response);
    auto cache = makeCache();
    const QUrl clip = url("/clip.mp4");

    // The first of three requests: this fetch, the background download, then the last fetch. The
    // count of 3 at the end shows that neither earlier failure was answered from memory.
    EXPECT_THROW(runTask(cache->fetch(clip)), DownloadFailure);
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    EXPECT_EQ(filesBelowRoot(), QStringList());

    cache->downloadInBackground(clip);
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    processEvents(20);
    // A failed background download throws to nobody, so its end shows only in the directory being
    // empty again.
    ASSERT_TRUE(waitUntil([&] { return filesBelowRoot().isEmpty(); }));
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    // A failure is not remembered: the next fetch tries again.
    EXPECT_THROW(runTask(cache->fetch(clip)), DownloadFailure);
    EXPECT_EQ(server.requestCount(), 3u);
}

// Closes the connection after whatever part of the body is given, which covers both a loss right
// after the headers and one in the middle of the bytes.
FixtureResponse dropped(std::string partialBody)
{
    FixtureResponse response = binary(std::move(partialBody));
    response.dropConnection = true;
    return response;
}

// Differs from a good answer in its status alone, and may still carry a body, such as the 2000
// bytes of the ServerError case, which must not be stored.
FixtureResponse status(int code, std::string body)
{
    FixtureResponse response = binary(std::move(body));
    response.status = code;
    return response;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDownloadTest,
                         ::testing::Values(BrokenCase{"DroppedAfterHeaders", dropped("")},
                                           BrokenCase{"ShorterThanAnnounced", dropped(binaryBody(3000))},
                                           BrokenCase{"NotFound", status(404, "no such clip")},
                                           BrokenCase{"ServerError", status(500, binaryBody(2000))},
                                           BrokenCase{"NotModified", status(304, "")},
                                           BrokenCase{"EmptyBody", binary("")}),
                         [](const auto &info) { return std::string(info.param.name); });

// All four calls are made before the event loop runs, so the later ones have to join a transfer
// already under way. Both the mix of background and awaited calls and the 150 ms delay matter:
// without the delay the first download could be complete before the others are waited for.
TEST_F(DownloadCacheTest, DownloadsOfOneUrlInTheSameTurnMakeOneTransfer)
{
    const std::string body = binaryBody(20000);
    server.on("GET", "/clip.mp4", binary(body, 150));
    auto cache = makeCache();
    const QUrl clip = url("/clip.mp4");

    cache->downloadInBackground(clip);
    cache->downloadInBackground(clip);
    auto first = cache->fetch(clip);
    auto second = cache->fetch(clip);
    const CachedFile a = runTask(std::move(first));
    const CachedFile b = runTask(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(readFile(a.path), QByteArray::fromStdString(body));
    // A second transfer, had one been queued, would show up here rather than after the test has
    // counted.
    processEvents();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("cache/") + storedName(clip, 20000)});
}

TEST_F(DownloadCacheTest, UrlTextNeverNamesAPath)
{
    // Answers whatever path arrives with the same 7 bytes, so the tails below differ only in the
    // URL text the cache has to turn into a file name.
    server.fallback([](const RecordedRequest &) { return binary("payload"); });
    const std::vector<std::string> tails = {
        "/../../etc/passwd",
        "/..",
        "/a/../../../b.mp4",
        "/videos/2024/01/clip.mp4",
        "/dir/",
        "/clip.mp4?name=../../x&path=/etc/passwd",
        "/clip.mp4?a=1#../../fragment",
        "/%2e%2e/%2e%2e/etc/passwd",
        "/..%2f..%2fescape",
        "/clip%00.mp4",
        "/~user/.hidden",
    };
    auto cache = makeCache();
    QStringList expected;
    for (const auto &tail : tails) {
        SCOPED_TRACE(tail);
        const QUrl u = url(tail);
        ASSERT_TRUE(u.isValid());
        const CachedFile file = runTask(cache->fetch(u));
        const QFileInfo info(file.path);
        // The file must lie directly in the cache directory: neither "..", an escaped slash nor a
        // trailing slash may lead elsewhere or create a subdirectory.
        EXPECT_EQ(info.absolutePath(), QDir(cacheDir).absolutePath());
        // The stored name is made from the URL and the length of the content, here 7 for
        // "payload".
        EXPECT_EQ(info.fileName(), storedName(u, 7));
        EXPECT_EQ(readFile(file.path), QByteArray("payload"));
        expected << QStringLiteral("cache/") + storedName(u, 7);
    }
    // QUrl reads "%2e%2e" as "..", so some of these are one URL and one file.
    expected.removeDuplicates();
    // The comparison is between ordered lists, so the expected names need the same order as the
    // listing.
    expected.sort();
    EXPECT_EQ(filesBelowRoot(), expected);
}

TEST_F(DownloadCacheTest, OnlyHttpAndHttpsAreFetched)
{
    // A file that really exists and can be read, placed outside the cache directory. Its refusal
    // therefore comes from the scheme and not from a missing file.
    const QString secret = root.path() + QStringLiteral("/secret.txt");
    writeFile(secret, "private");
    auto cache = makeCache();
    const std::vector<QUrl> urls = {
        QUrl::fromLocalFile(secret),
        QUrl(QStringLiteral("qrc:/assets/icon_close.svg")),
        QUrl(QStringLiteral("data:text/plain,hello")),
        QUrl(QStringLiteral("ftp://127.0.0.1/file")),
        QUrl(QStringLiteral("http:///no-host")),
        QUrl(),
    };
    for (const QUrl &u : urls) {
        SCOPED_TRACE(u.toString().toStdString());
        EXPECT_THROW(runTask(cache->fetch(u)), DownloadFailure);
        EXPECT_EQ(runTask(cache->lookup(u)), std::nullopt);
        // Unlike fetch, this must not throw; the refusal shows only in the unchanged listing and
        // the request count of 0 below.
        cache->downloadInBackground(u);
    }
    processEvents(10);
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("secret.txt")});
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DownloadCacheTest, EvictionKeepsTheMostRecentlyUsedUnderTheCap)
{
    server.fallback([](const RecordedRequest &) { return binary(binaryBody(100)); });
    server.on("GET", "/huge", binary(binaryBody(400)));
    // Room for two files of 100 bytes but not three. The 400 bytes of /huge exceed it alone, even
    // with an empty cache.
    auto cache = makeCache(250);
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");

    runTask(cache->fetch(a));
    runTask(cache->fetch(b));
    // A lookup counts as use. Without it a would be the least recent and would go in place of b.
    ASSERT_TRUE(runTask(cache->lookup(a)).has_value()); // a is now more recent than b
    runTask(cache->fetch(c));                           // 300 > 250: the least recent goes
    EXPECT_EQ(runTask(cache->lookup(b)), std::nullopt);
    EXPECT_TRUE(runTask(cache->lookup(a)).has_value());
    EXPECT_TRUE(runTask(cache->lookup(c)).has_value());
    EXPECT_EQ(filesBelowRoot(),
              sorted({QStringLiteral("cache/") + storedName(a, 100), QStringLiteral("cache/") + storedName(c, 100)}));

    // A file that alone exceeds the cap is not kept, and it pushes nothing else out.
    EXPECT_THROW(runTask(cache->fetch(url("/huge"))), DownloadFailure);
    EXPECT_EQ(runTask(cache->lookup(url("/huge"))), std::nullopt);
    EXPECT_TRUE(runTask(cache->lookup(a)).has_value());
    EXPECT_TRUE(runTask(cache->lookup(c)).has_value());
    // a and c, 200 bytes together, are still there: the refused 400 bytes were not made room for
    // first.
    EXPECT_EQ(filesBelowRoot().size(), 2);
}

TEST_F(DownloadCacheTest, RecencyAndContentsPersistAcrossRuns)
{
    server.fallback([](const RecordedRequest &) { return binary(binaryBody(100)); });
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");
    {
        auto cache = makeCache();
        const auto fileA = runTask(cache->fetch(a));
        const auto fileB = runTask(cache->fetch(b));
        // Both written long ago, a before b; then a is used.
        const auto now = QDateTime::currentDateTimeUtc();
        // Ages in seconds: a is set to two hours old and b to one, so by these times a would be
        // evicted first. The lookup below has to renew a's time on disk for the next run to see b
        // as the older one.
        for (const auto &[path, age] : {std::pair{fileA.path, 7200}, std::pair{fileB.path, 3600}}) {
            QFile file(path);
            // A file's time can only be set while it is open, and ReadWrite leaves the content
            // alone where WriteOnly would truncate it.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(runTask(cache->lookup(a)).has_value());
    }
    // Left by an interrupted earlier run, and a file that is not the cache's own.
    writeFile(cacheDir + QStringLiteral("/download-AbC123.part"), "partial");
    // The final listing still has this file but no longer the partial one: the cache clears up
    // what carries its own naming and leaves foreign files alone.
    writeFile(cacheDir + QStringLiteral("/notes.txt"), "not ours");

    // The two files from the earlier run already take 200 of the 250 bytes, so fetching c brings
    // the total to 300 and one of them must go.
    auto cache = makeCache(250);
    runTask(cache->fetch(c));
    EXPECT_TRUE(runTask(cache->lookup(a)).has_value());
    EXPECT_EQ(runTask(cache->lookup(b)), std::nullopt);
    EXPECT_TRUE(runTask(cache->lookup(c)).has_value());
    EXPECT_EQ(filesBelowRoot(),
              sorted({QStringLiteral("cache/") + storedName(a, 100), QStringLiteral("cache/") + storedName(c, 100),
                      QStringLiteral("cache/notes.txt")}));
}

TEST_F(DownloadCacheTest, FileRemovedBehindTheCacheIsDownloadedAgain)
{
    server.fallback([](const RecordedRequest &) { return binary("bytes"); });
    auto cache = makeCache();
    const QUrl a = url("/a");
    const auto file = runTask(cache->fetch(a));
    ASSERT_TRUE(QFile::remove(file.path));
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt);
    // Equal to the first result in URL, path and size, because the same URL and length give the
    // same stored name; only the request count tells that it was downloaded anew.
    EXPECT_EQ(runTask(cache->fetch(a)), file);
    EXPECT_EQ(server.requestCount(), 2u);
}

// Result of a fetch that runs beside the test. It is held by shared_ptr, so the coroutine can
// still write to it whichever side ends first.
struct Outcome
{
    bool done = false;
    std::optional<CachedFile> file;
    std::exception_ptr error;
};

// Starts running at once, as QCoro tasks do, and goes on after the caller drops the returned task.
// Both parameters are taken by value so that they live in the coroutine frame; references would
// dangle once the calling statement is over.
QCoro::Task<void> record(std::shared_ptr<Outcome> outcome, QCoro::Task<CachedFile> task)
{
    try {
        outcome->file = co_await task;
    } catch (...) {
        // Kept rather than thrown, since nobody awaits this coroutine; the test rethrows it where
        // it wants to check the type.
        outcome->error = std::current_exception();
    }
    // Set last, after either file or error, so a test that sees done can read the result.
    outcome->done = true;
}

class DestroyedWhileRunningTest : public CacheFixture, public ::testing::WithParamInterface<bool>
{};

// The cache goes while a fetch waits and a background download runs; with the network still
// shared elsewhere, or going with the cache.
TEST_P(DestroyedWhileRunningTest, WaitersFailAndNoFileIsLeft)
{
    const bool networkSharedElsewhere = GetParam();
    server.fallback([](const RecordedRequest &) { return binary(binaryBody(50000), 300); });
    auto cache = makeCache();
    // Dropping the fixture's reference leaves the cache with the last one, so resetting the cache
    // below also destroys the network while two replies are running.
    if (!networkSharedElsewhere)
        network.reset();

    auto outcome = std::make_shared<Outcome>();
    record(outcome, cache->fetch(url("/slow")));
    cache->downloadInBackground(url("/other"));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    // Partial files exist while the downloads run.
    EXPECT_EQ(filesBelowRoot().size(), 2);

    cache.reset();
    // No event is processed between the reset and this check: destroying the cache has to fail its
    // waiters before it returns, not in a later turn of the event loop.
    EXPECT_TRUE(outcome->done);
    EXPECT_THROW(std::rethrow_exception(outcome->error), DownloadFailure);
    EXPECT_EQ(filesBelowRoot(), QStringList());
    // The server answers later into closed connections; nothing may resume.
    processEvents(5);
    // Longer than the 300 ms the server waits, so the late answers are due when events are
    // processed again.
    QThread::msleep(400);
    processEvents(20);
    EXPECT_EQ(filesBelowRoot(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Network, DestroyedWhileRunningTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "SharedNetwork" : "NetworkGoesWithCache"; });

// A captive portal, an error page or a file the cache could never hold is refused as soon as its
// status and headers arrive: the fetch fails without waiting for a body that may never come, and
// nothing is stored.
struct RefusedCase
{
    const char *name;
    StreamedAnswer answer;
    const char *failure;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedAnswerTest : public CacheFixture, public ::testing::WithParamInterface<RefusedCase>
{};

TEST_P(RefusedAnswerTest, FailsOnItsHeadersAndKeepsNothing)
{
    StreamingServer streaming;
    StreamedAnswer answer = GetParam().answer;
    // The server sends the headers and keeps the body back, so a cache that decided only after
    // reading the body would not finish this fetch.
    answer.holdBody = true;
    streaming.answer("/clip.mp4", answer);
    auto cache = makeCache(1024 * 1024);
    const QUrl clip(streaming.url("/clip.mp4"));
    try {
        runTask(cache->fetch(clip));
        // Reached only if the fetch returned a file. Without this line a kept answer would pass
        // unnoticed, as no exception means no message to compare.
        ADD_FAILURE() << "kept";
    } catch (const DownloadFailure &failure) {
        // Comparing the message shows that the answer was refused for the reason under test and
        // not, say, for a lost connection.
        EXPECT_EQ(failure.message().toStdString(), GetParam().failure);
    }
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    EXPECT_EQ(filesBelowRoot(), QStringList());
}

// The default of 4096 bytes is far below the 1 MiB cap of the refusal tests, so the size plays no
// part unless a case changes it.
StreamedAnswer typed(const char *contentType, std::int64_t length = 4096)
{
    StreamedAnswer answer;
    answer.contentType = contentType;
    answer.length = length;
    return answer;
}

StreamedAnswer withStatus(int status)
{
    StreamedAnswer answer = typed("video/mp4");
    answer.status = status;
    return answer;
}

// Sets the announced length apart from the real one, so a huge file can be claimed without
// producing its bytes.
StreamedAnswer announcing(std::int64_t announced)
{
    StreamedAnswer answer = typed("video/mp4");
    answer.announcedLength = announced;
    return answer;
}

// Each case is wrong in one respect: type, status or announced length. JustOverTheCap announces
// 1048577 bytes against a cap of 1048576, so the limit is tested to the byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAnswerTest,
    ::testing::Values(RefusedCase{"CaptivePortalPage", typed("text/html; charset=utf-8"),
                                  "The server answered with something other than a media file"},
                      RefusedCase{"JsonError", typed("application/json"),
                                  "The server answered with something other than a media file"},
                      RefusedCase{"Redirect", withStatus(302), "The server answered with status 302"},
                      RefusedCase{"NotFound", withStatus(404), "The server answered with status 404"},
                      RefusedCase{"PetabyteAnnounced", announcing(1000000000000000LL),
                                  "The file is larger than the cache"},
                      RefusedCase{"JustOverTheCap", announcing(1024 * 1024 + 1), "The file is larger than the cache"}),
    [](const auto &info) { return std::string(info.param.name); });

// The types a clip, a picture or a sound may come as are kept; a page or a document is not.
TEST_F(DownloadCacheTest, KeepsOnlyWhatIsServedAsMedia)
{
    struct Case
    {
        std::optional<std::string> contentType;
        bool kept;
    };
    // Letter case and parameters after the semicolon do not matter, while a bare "video/" without
    // a subtype is refused.
    const std::vector<Case> cases = {
        {"video/mp4", true},
        {"Video/MP4; codecs=\"avc1.42E01E\"", true},
        {"image/jpeg", true},
        {"audio/mpeg", true},
        {"application/octet-stream", true},
        {"text/html", false},
        {"application/xhtml+xml", false},
        {"text/plain", false},
        {"application/json", false},
        {"video/", false},
    };
    StreamingServer streaming;
    auto cache = makeCache();
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contentType.value_or("(none)"));
        // A path of its own for each case, so that a file kept for one cannot answer the next.
        const std::string path = "/file" + std::to_string(index++);
        StreamedAnswer answer;
        answer.contentType = c.contentType;
        answer.length = 3000;
        streaming.answer(path, answer);
        const QUrl u(streaming.url(path));
        // Stays empty when the fetch is refused. The comparison with the lookup then covers both
        // outcomes: the same file if kept, none if not.
        std::optional<CachedFile> file;
        try {
            file = runTask(cache->fetch(u));
        } catch (const DownloadFailure &) {
        }
        EXPECT_EQ(file.has_value(), c.kept);
        EXPECT_EQ(runTask(cache->lookup(u)), file);
        if (file) {
            const QByteArray bytes = readFile(file->path);
            ASSERT_EQ(bytes.size(), 3000);
            // The last of the 3000 bytes is compared with what the server generates for that
            // position, which catches content that has the right length but is shifted or padded.
            EXPECT_EQ(bytes.at(2999), StreamingServer::byteAt(2999));
        }
    }
    // Five of the ten cases are kept, so exactly five files may exist; a partial file left by a
    // refusal would make it more.
    EXPECT_EQ(filesBelowRoot().size(), std::count_if(cases.begin(), cases.end(), [](const Case &c) { return c.kept; }));
}

// The rules themselves, for what the loopback server cannot send (no type at all).
TEST(DownloadAnswerTest, KeepsA2xxMediaAnswerTheCacheCanHold)
{
    struct Case
    {
        int status;
        QByteArray contentType;
        qint64 announced;
        bool kept;
    };
    // Pairs of values sit on both sides of each limit: 199 and 300 around the 2xx range, 1000 and
    // 1001 around the cap. An announced length of -1 is no ground for refusal, whereas 0 is.
    const std::vector<Case> cases = {
        {200, "", -1, true}, // no type given
        {200, "  ", -1, true},
        {200, "video/mp4", 100, true},
        {203, "AUDIO/MPEG", -1, true},
        {200, "image/png ; q=1", 100, true},
        {200, "application/octet-stream", 100, true},
        {200, "application/octet-streamx", 100, false},
        {200, "text/html;charset=utf-8", -1, false},
        {200, "image", -1, false},
        {200, ";video/mp4", -1, false},
        {199, "video/mp4", -1, false},
        {300, "video/mp4", -1, false},
        {200, "video/mp4", 1000, true}, // exactly the cap
        {200, "video/mp4", 1001, false},
        {200, "video/mp4", 0, false}, // empty: never a picture or a clip
    };
    // refusalOf returns a reason or nothing, so an empty result means the answer is kept. The
    // final argument, 1000, is the cap used for the whole table.
    for (const auto &c : cases)
        EXPECT_EQ(!refusalOf(c.status, c.contentType, c.announced, 1000).has_value(), c.kept)
            << c.status << " " << c.contentType.constData() << " " << c.announced;
}

// Someone cleared the cache directory while the module ran: the next downloads make it again,
// and what it held is downloaded anew.
TEST_F(DownloadCacheTest, DirectoryRemovedWhileRunningIsMadeAgain)
{
    // Puts the path into the body, so a file served under the wrong URL would be noticed by its
    // content.
    server.fallback([](const RecordedRequest &request) { return binary("bytes of " + request.path); });
    auto cache = makeCache();
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");
    runTask(cache->fetch(a));
    ASSERT_TRUE(QDir(cacheDir).removeRecursively());

    const CachedFile fileB = runTask(cache->fetch(b));
    EXPECT_EQ(readFile(fileB.path), QByteArray("bytes of /b"));
    // a was fetched before the removal, so what the cache remembers about it must not be believed
    // without the file being there.
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt);
    EXPECT_EQ(readFile(runTask(cache->fetch(a)).path), QByteArray("bytes of /a"));

    ASSERT_TRUE(QDir(cacheDir).removeRecursively());
    cache->downloadInBackground(c);
    ASSERT_TRUE(waitUntil([&] { return runTask(cache->lookup(c)).has_value(); }));
    // "bytes of /c" is 11 bytes long. a and b went with the directory, which leaves c alone in the
    // new one.
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("cache/") + storedName(c, 11)});

    // Removed in the middle of a download, with its partial file: that download fails, the next
    // one works.
    HeldAnswers answers;
    server.on("GET", "/held", answers.answer(binary("held bytes")));
    auto outcome = std::make_shared<Outcome>();
    record(outcome, cache->fetch(url("/held")));
    // Several requests came before this one, so the latest path is checked instead of a total.
    ASSERT_TRUE(waitUntil([&] { return server.requests().back().path == "/held"; }));
    ASSERT_TRUE(QDir(cacheDir).removeRecursively());
    // Released only after the directory is gone, so the rest of the download arrives when its
    // partial file no longer exists.
    answers.release();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_THROW(std::rethrow_exception(outcome->error), DownloadFailure);
    EXPECT_EQ(readFile(runTask(cache->fetch(url("/held"))).path), QByteArray("held bytes"));
}

// Two processes on one cache directory: run by the tests below as the other process, with
// ZUNO_CACHE_CHILD naming what to do; skipped in an ordinary run.
TEST(CacheInAnotherProcess, Run)
{
    const QString role = qEnvironmentVariable("ZUNO_CACHE_CHILD");
    if (role.isEmpty())
        GTEST_SKIP() << "started by the two-process tests";
    auto network = std::make_shared<Network>();
    const QString directory = qEnvironmentVariable("ZUNO_CACHE_DIR");
    const QUrl address(qEnvironmentVariable("ZUNO_CACHE_URL"));
    // Built from the environment and not from the fixture, because it has to work on the directory
    // of the process that started it.
    DownloadCache cache(network, directory);
    if (role == QLatin1String("scan")) {
        // The first use opens the directory, and opening it scans it.
        EXPECT_EQ(runTask(cache.lookup(address)), std::nullopt);
    } else if (role == QLatin1String("download")) {
        cache.downloadInBackground(address);
        // Reporting only once a partial file exists lets the parent list it without racing against
        // the start of the download.
        ASSERT_TRUE(waitUntil([&] { return !QDir(directory).entryList({QStringLiteral("*.part")}).isEmpty(); }));
        std::printf("downloading\n");
        // Standard output is a pipe here and so is buffered in blocks; without the flush the
        // parent would not see the line while this process waits.
        std::fflush(stdout);
        waitUntil([] { return false; }, std::chrono::seconds(60)); // until the test kills it
    }
}

class TwoProcessTest : public CacheFixture
{
protected:
    // Runs before the fixture's own destructor, so the other process has ended before the
    // directory it works in is taken down, even when an assertion left the test early.
    ~TwoProcessTest() override
    {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
    }

    void startOther(const char *role, const QUrl &address)
    {
        // The environment set on a QProcess replaces the inherited one entirely, so the three
        // variables are added to a copy of the current one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZUNO_CACHE_CHILD"), QString::fromLatin1(role));
        environment.insert(QStringLiteral("ZUNO_CACHE_DIR"), cacheDir);
        environment.insert(QStringLiteral("ZUNO_CACHE_URL"), address.toString());
        other.setProcessEnvironment(environment);
        // Errors of the other process appear in this one's output, while its standard output stays
        // readable for the "downloading" line.
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs this same test executable, with the filter limiting it to the one test that plays
        // the other role.
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=CacheInAnotherProcess.Run")});
        ASSERT_TRUE(other.waitForStarted());
    }

    QStringList partialFiles() const { return QDir(cacheDir).entryList({QStringLiteral("*.part")}); }

    QProcess other;
};

// This process downloads while another opens the same directory: its partial file survives the
// other's scan, and the download completes.
TEST_F(TwoProcessTest, ScanOfAnotherProcessLeavesALiveDownloadAlone)
{
    HeldAnswers answers;
    const std::string body = binaryBody(30000);
    server.on("GET", "/clip.mp4", answers.answer(binary(body)));
    auto cache = makeCache();
    auto fetching = cache->fetch(url("/clip.mp4"));
    auto outcome = std::make_shared<Outcome>();
    record(outcome, std::move(fetching));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    // The answer is held, so the download cannot finish and its partial file is sure to be there
    // during the other's scan.
    ASSERT_EQ(partialFiles().size(), 1);

    startOther("scan", url("/other.mp4"));
    // Blocks this thread without running its event loop, which is fine for the scan role: it only
    // looks up and needs no answer from the server.
    ASSERT_TRUE(other.waitForFinished(60000));
    EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
    // A failed check in the other process arrives here as a non-zero exit code.
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_EQ(partialFiles().size(), 1);

    answers.release();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    // Rethrown so that a failed download is reported with its own error, before the line below
    // reads a file that would not be there.
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    EXPECT_EQ(readFile(outcome->file->path), QByteArray::fromStdString(body));
}

// Another process downloads into the directory: this process's scan leaves its partial file
// alone while it lives, and removes it once the process died without finishing.
TEST_F(TwoProcessTest, PartialFileOfAnotherProcessGoesOnlyOnceItDied)
{
    HeldAnswers answers;
    // Never released in this test, so the other process can only end with its download unfinished.
    server.on("GET", "/clip.mp4", answers.answer(binary(binaryBody(30000))));
    startOther("download", url("/clip.mp4"));
    QByteArray said;
    ASSERT_TRUE(waitUntil(
        [&] {
            other.waitForReadyRead(10);
            // Collected piece by piece and searched with contains, since the line may arrive split
            // and GoogleTest writes its own lines to the same stream.
            said += other.readAllStandardOutput();
            return said.contains("downloading\n");
        },
        std::chrono::seconds(60)))
        << said.constData();
    const QStringList theirs = partialFiles();
    ASSERT_EQ(theirs.size(), 1);

    {
        // Confined to this block so that it is gone before the kill; the cache made afterwards
        // then opens the directory afresh and scans it again.
        auto cache = makeCache();
        // The lookup is what triggers the scan, as a cache opens its directory at first use. The
        // partial files are therefore compared after it.
        EXPECT_EQ(runTask(cache->lookup(url("/clip.mp4"))), std::nullopt);
        EXPECT_EQ(partialFiles(), theirs);
    }
    other.kill(); // a crash: its partial file stays behind
    ASSERT_TRUE(other.waitForFinished());
    // Dying removes nothing by itself, so the disappearance checked at the end is the work of the
    // next scan.
    EXPECT_EQ(partialFiles(), theirs);

    auto cache = makeCache(); // a new run of this process scans again
    EXPECT_EQ(runTask(cache->lookup(url("/clip.mp4"))), std::nullopt);
    EXPECT_EQ(partialFiles(), QStringList());
}

} // namespace
