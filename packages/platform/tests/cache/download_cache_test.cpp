/*
 * Drives the download cache against a fixture server and judges it three ways: what fetch and
 * lookup return, how many requests the server counted, and which files lie below the test's root
 * directory. CacheFixture supplies the server, the network, the root and makeCache, so a test
 * scripts a response, makes a cache and runs its tasks. The request count tells a cache hit from a
 * fresh transfer, and the file listing shows leftovers that a lookup would not reveal. Two
 * parameterised suites cover broken responses and a cache destroyed while downloads run.
 */
#include "cache/download_failure.h"
#include "cache_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;
using namespace std::chrono_literals;

namespace {

using DownloadCacheTest = CacheFixture;

// A positive delay holds the answer back, which gives a test time to look at the cache while the
// download is still running.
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
    EXPECT_EQ(server.requestCount(), 0u);

    const CachedFile file = runTask(cache->fetch(clip));
    EXPECT_EQ(file.url, clip);
    EXPECT_EQ(file.size, qint64(body.size()));
    EXPECT_EQ(readFile(file.path), QByteArray::fromStdString(body));
    // Equality with file means the lookup gives back what the fetch did. The count of one request
    // below shows that neither this lookup nor the second fetch went to the server.
    EXPECT_EQ(runTask(cache->lookup(clip)), file);
    EXPECT_EQ(runTask(cache->fetch(clip)), file);
    EXPECT_EQ(server.requestCount(), 1u);
    // The request asks for the bytes as stored, so the announced length counts the same bytes.
    EXPECT_EQ(server.requests().at(0).header("accept-encoding"), "identity");
}

TEST_F(DownloadCacheTest, BackgroundDownloadIsFoundOnceCompleteAndSurvivesANewCache)
{
    const std::string body = binaryBody(5000, 3);
    server.on("GET", "/intro.mp4", binary(body, 100));
    const QUrl intro = url("/intro.mp4");
    {
        // This cache ends with the block, so the lookup through reopened has to succeed from what
        // was left on disk.
        auto cache = makeCache();
        cache->downloadInBackground(intro);
        // The request has reached the server but the 100 ms delay holds back the answer, so the
        // next lookup runs while the download is unfinished.
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
        // Running, not complete: a lookup does not see it.
        EXPECT_EQ(runTask(cache->lookup(intro)), std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return runTask(cache->lookup(intro)).has_value(); }));
    }
    auto reopened = makeCache();
    const auto found = runTask(reopened->lookup(intro));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(readFile(found->path), QByteArray::fromStdString(body));
    reopened->downloadInBackground(intro); // already cached: nothing to do
    // Gives a wrongly started transfer the chance to reach the server before the requests are
    // counted.
    processEvents();
    EXPECT_EQ(server.requestCount(), 1u);
}

// One way for a download to go wrong; name becomes the last part of the generated test's name.
struct BrokenCase
{
    const char *name;
    FixtureResponse response;
};

class BrokenDownloadTest : public CacheFixture, public ::testing::WithParamInterface<BrokenCase>
{};

// Sends each broken response through fetch, which reports a DownloadFailure, and through
// downloadInBackground, which hands the test nothing to await. The background path is therefore
// judged by the request count and the files left.
TEST_P(BrokenDownloadTest, LeavesNothingALookupReturnsAndNoFiles)
{
    server.on("GET", "/clip.mp4", GetParam().response);
    auto cache = makeCache();
    const QUrl clip = url("/clip.mp4");

    EXPECT_THROW(runTask(cache->fetch(clip)), DownloadFailure);
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    EXPECT_EQ(filesBelowRoot(), QStringList());

    cache->downloadInBackground(clip);
    // Two requests by now: the failed fetch and this background download. The count has to be
    // awaited first, because the root is also empty before the download begins and the check for
    // no files could pass too early.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    processEvents(20);
    ASSERT_TRUE(waitUntil([&] { return filesBelowRoot().isEmpty(); }));
    EXPECT_EQ(runTask(cache->lookup(clip)), std::nullopt);
    // A failure is not remembered: the next fetch tries again.
    EXPECT_THROW(runTask(cache->fetch(clip)), DownloadFailure);
    EXPECT_EQ(server.requestCount(), 3u);
}

FixtureResponse dropped(std::string partialBody)
{
    FixtureResponse response = binary(std::move(partialBody));
    response.dropConnection = true;
    return response;
}

// The 404 and 500 cases come with a body, so there are bytes that a cache ignoring the status
// would store.
FixtureResponse status(int code, std::string body)
{
    FixtureResponse response = binary(std::move(body));
    response.status = code;
    return response;
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// so keep a new case's name to that form.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDownloadTest,
                         ::testing::Values(BrokenCase{"DroppedAfterHeaders", dropped("")},
                                           BrokenCase{"ShorterThanAnnounced", dropped(binaryBody(3000))},
                                           BrokenCase{"NotFound", status(404, "no such clip")},
                                           BrokenCase{"ServerError", status(500, binaryBody(2000))},
                                           BrokenCase{"NotModified", status(304, "")}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadCacheTest, DownloadsOfOneUrlInTheSameTurnMakeOneTransfer)
{
    const std::string body = binaryBody(20000);
    server.on("GET", "/clip.mp4", binary(body, 150));
    auto cache = makeCache();
    const QUrl clip = url("/clip.mp4");

    // Four calls made back to back, before the test runs any task to its end. The 150 ms delay
    // keeps the transfer open, so the later calls have a running download to join.
    cache->downloadInBackground(clip);
    cache->downloadInBackground(clip);
    auto first = cache->fetch(clip);
    auto second = cache->fetch(clip);
    const CachedFile a = runTask(std::move(first));
    const CachedFile b = runTask(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(readFile(a.path), QByteArray::fromStdString(body));
    processEvents();
    EXPECT_EQ(server.requestCount(), 1u);
    // One file, under the name derived from the URL and the size of 20000 bytes: the repeated
    // calls left no second copy and no partial file.
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("cache/") + storedName(clip, 20000)});
}

TEST_F(DownloadCacheTest, UrlTextNeverNamesAPath)
{
    // Answers whatever path arrives with the same seven bytes, so storedName(u, 7) is the expected
    // name for each tail, however the path reaches the server.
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
        // The parent must be the cache directory itself: a file placed in a subdirectory fails
        // here just as one that climbed out would.
        EXPECT_EQ(info.absolutePath(), QDir(cacheDir).absolutePath());
        EXPECT_EQ(info.fileName(), storedName(u, 7));
        EXPECT_EQ(readFile(file.path), QByteArray("payload"));
        expected << QStringLiteral("cache/") + storedName(u, 7);
    }
    // QUrl reads "%2e%2e" as "..", so some of these are one URL and one file.
    expected.removeDuplicates();
    // The listing is compared as an ordered list, so the expected names have to be in sorted order
    // too.
    expected.sort();
    EXPECT_EQ(filesBelowRoot(), expected);
}

TEST_F(DownloadCacheTest, OnlyHttpAndHttpsAreFetched)
{
    // The file sits under the root but outside the cache directory, so the final listing covers it
    // as well: a copy made from the file URL would show up as a second entry.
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
        cache->downloadInBackground(u);
    }
    // The background calls above return no error to check, so events are processed here before the
    // files and requests are counted.
    processEvents(10);
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("secret.txt")});
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DownloadCacheTest, EvictionKeepsTheMostRecentlyUsedUnderTheCap)
{
    server.fallback([](const RecordedRequest &) { return binary(binaryBody(100)); });
    server.on("GET", "/huge", binary(binaryBody(400)));
    // Room for two files of 100 bytes but not three: 200 fits in 250, 300 does not.
    auto cache = makeCache(250);
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");

    runTask(cache->fetch(a));
    runTask(cache->fetch(b));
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
    // Both 100-byte files are still there, so refusing the 400-byte one did not first evict them
    // to make room.
    EXPECT_TRUE(runTask(cache->lookup(a)).has_value());
    EXPECT_TRUE(runTask(cache->lookup(c)).has_value());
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
        // By write time alone a, aged 7200 seconds, is older than b at 3600 and would be evicted
        // first. The lookup of a afterwards has to leave a lasting mark of use for the next cache
        // to choose b instead.
        for (const auto &[path, age] : {std::pair{fileA.path, 7200}, std::pair{fileB.path, 3600}}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(runTask(cache->lookup(a)).has_value());
    }
    // Left by an interrupted earlier run, and a file that is not the cache's own.
    writeFile(cacheDir + QStringLiteral("/download-AbC123.part"), "partial");
    writeFile(cacheDir + QStringLiteral("/notes.txt"), "not ours");

    // The new cache starts with a and b, 200 bytes together. Fetching c makes 300, over the cap of
    // 250, so b goes. The final listing also shows the .part file removed and notes.txt kept.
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
    // Having fetched the file earlier is not enough for a hit; the lookup has to notice that it is
    // gone from disk.
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt);
    // The same URL and bytes give an equal CachedFile, so it is the second request in the count
    // that shows a real download.
    EXPECT_EQ(runTask(cache->fetch(a)), file);
    EXPECT_EQ(server.requestCount(), 2u);
}

// Shared between the test and the recording coroutine, so the result can be read after the cache
// is gone. done is set last, whether the task returned or threw.
struct Outcome
{
    bool done = false;
    std::optional<CachedFile> file;
    std::exception_ptr error;
};

// Both parameters are taken by value and so live in the coroutine frame, which matters because the
// test drops the returned task. A QCoro task starts at once and carries on when its Task object is
// destroyed.
QCoro::Task<void> record(std::shared_ptr<Outcome> outcome, QCoro::Task<CachedFile> task)
{
    try {
        outcome->file = co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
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
    // Gives up the fixture's own hold on the network, so that the cache's hold is what keeps the
    // downloads going until cache.reset().
    if (!networkSharedElsewhere)
        network.reset();

    auto outcome = std::make_shared<Outcome>();
    record(outcome, cache->fetch(url("/slow")));
    cache->downloadInBackground(url("/other"));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    // Partial files exist while the downloads run.
    EXPECT_EQ(filesBelowRoot().size(), 2);

    cache.reset();
    // Checked with no event loop turn after the reset, so the waiting fetch has to fail before the
    // cache's destructor returns.
    EXPECT_TRUE(outcome->done);
    EXPECT_THROW(std::rethrow_exception(outcome->error), DownloadFailure);
    EXPECT_EQ(filesBelowRoot(), QStringList());
    // The server answers later into closed connections; nothing may resume.
    processEvents(5);
    // Sleeping 400 ms outlasts the 300 ms response delay, so the late answers are due before
    // events are processed again.
    QThread::msleep(400);
    processEvents(20);
    EXPECT_EQ(filesBelowRoot(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Network, DestroyedWhileRunningTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "SharedNetwork" : "NetworkGoesWithCache"; });

} // namespace
