#include "cache/download_failure.h"
#include "cache_fixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace zuno;
using namespace zuno::test;

namespace {

using CacheLeaseTest = CacheFixture;

FixtureResponse bytes(std::size_t size, int delayMs = 0)
{
    FixtureResponse response;
    response.body = binaryBody(size);
    response.contentType = "application/octet-stream";
    response.delayMs = delayMs;
    return response;
}

struct LeaseWay
{
    const char *name;
    std::function<CacheLease(DownloadCache &, const QUrl &)> take;
};

class LeaseWayTest : public CacheFixture, public ::testing::WithParamInterface<LeaseWay>
{};

// A held file outlives downloads that push the total over the cap, and goes once released.
TEST_P(LeaseWayTest, HeldFileIsNotEvictedUntilReleased)
{
    server.fallback([](const RecordedRequest &) { return bytes(100); });
    auto cache = makeCache(150);
    const QUrl a = url("/a"), b = url("/b"), c = url("/c"), d = url("/d");
    runTask(cache->fetch(a));
    CacheLease lease = GetParam().take(*cache, a);
    ASSERT_TRUE(lease.isValid());
    EXPECT_EQ(lease.file().url, a);

    runTask(cache->fetch(b)); // 200 > 150, but a is held: both stay for now
    runTask(cache->fetch(c)); // a is the least recent: b goes instead
    runTask(cache->fetch(d));
    EXPECT_TRUE(QFileInfo::exists(lease.file().path));
    EXPECT_EQ(readFile(lease.file().path), QByteArray::fromStdString(binaryBody(100)));
    EXPECT_TRUE(runTask(cache->lookup(d)).has_value());

    const QString path = lease.file().path;
    CacheLease copy = lease;
    lease.release();
    EXPECT_TRUE(QFileInfo::exists(path)); // the copy still holds it
    copy = CacheLease();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt);
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("cache/") + storedName(d, 100)});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaseWayTest,
    ::testing::Values(LeaseWay{"Lease", [](DownloadCache &cache, const QUrl &u) { return *runTask(cache.lease(u)); }},
                      LeaseWay{"FetchLeased",
                               [](DownloadCache &cache, const QUrl &u) { return runTask(cache.fetchLeased(u)); }},
                      LeaseWay{"PinOfALookup", [](DownloadCache &cache,
                                                  const QUrl &u) { return *cache.pin(*runTask(cache.lookup(u))); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CacheLeaseTest, NothingToLeaseGivesNone)
{
    server.fallback([](const RecordedRequest &) { return bytes(10); });
    auto cache = makeCache();
    const QUrl a = url("/a");
    EXPECT_EQ(runTask(cache->lease(a)), std::nullopt);
    EXPECT_EQ(server.requestCount(), 0u);
    const CachedFile file = runTask(cache->fetch(a));
    ASSERT_TRUE(QFile::remove(file.path));
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt); // the lookup notices
    EXPECT_EQ(cache->pin(file), std::nullopt);
    EXPECT_EQ(cache->pin(CachedFile{a, cacheDir + QStringLiteral("/elsewhere"), file.size}), std::nullopt);
    EXPECT_THROW(runTask(cache->fetchLeased(QUrl(QStringLiteral("file:///etc/passwd")))), DownloadFailure);
}

TEST_F(CacheLeaseTest, LeaseOutlivingItsCacheKeepsNothingAlive)
{
    server.fallback([](const RecordedRequest &) { return bytes(10); });
    auto cache = makeCache();
    CacheLease lease = runTask(cache->fetchLeased(url("/a")));
    cache.reset();
    EXPECT_TRUE(lease.isValid());
    lease.release(); // the state is gone: nothing to release, nothing touched
    EXPECT_EQ(filesBelowRoot().size(), 1);
}

// Two caches over one directory, as when a closed visit's cache is kept alive by a download.
TEST_F(CacheLeaseTest, CachesOfOneDirectoryShareDownloadsTotalsAndLeases)
{
    server.fallback([](const RecordedRequest &) { return bytes(100, 150); });
    auto first = makeCache(250);
    auto second = makeCache(250);
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");

    auto one = first->fetch(a);
    auto two = second->fetch(a);
    first->downloadInBackground(b);
    first.reset(); // its downloads go on for the other cache
    const CachedFile fileA = runTask(std::move(two));
    EXPECT_EQ(runTask(std::move(one)), fileA); // the download outlived the cache that started it
    ASSERT_TRUE(waitUntil([&] { return runTask(second->lookup(b)).has_value(); }));
    EXPECT_EQ(server.requestCount(), 2u);

    auto third = makeCache(250);
    CacheLease held = *third->pin(fileA);
    runTask(second->fetch(c)); // 300 > 250 over the shared total; a is held, so b goes
    EXPECT_TRUE(QFileInfo::exists(fileA.path));
    EXPECT_EQ(runTask(third->lookup(b)), std::nullopt);
    EXPECT_EQ(filesBelowRoot(),
              sorted({QStringLiteral("cache/") + storedName(a, 100), QStringLiteral("cache/") + storedName(c, 100)}));
}

// A file whose size is not the length kept with it was cut short (a power loss, a full disk):
// it is removed, never served, and downloaded again.
TEST_F(CacheLeaseTest, FileCutShortIsNeverServed)
{
    server.fallback([](const RecordedRequest &) { return bytes(100); });
    const QUrl a = url("/a"), b = url("/b"), c = url("/c");
    QDir().mkpath(cacheDir);
    writeFile(cacheDir + QLatin1Char('/') + storedName(a, 100), QByteArray(40, 'x'));
    writeFile(cacheDir + QLatin1Char('/') + sha256Hex(b), QByteArray(100, 'x')); // no kept length
    writeFile(cacheDir + QLatin1Char('/') + storedName(c, 100), QByteArray::fromStdString(binaryBody(100)));

    auto cache = makeCache();
    EXPECT_EQ(runTask(cache->lookup(a)), std::nullopt);
    EXPECT_EQ(runTask(cache->lookup(b)), std::nullopt);
    const auto kept = runTask(cache->lookup(c));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(filesBelowRoot(), QStringList{QStringLiteral("cache/") + storedName(c, 100)});

    // Cut behind the running cache's back.
    {
        QFile file(kept->path);
        ASSERT_TRUE(file.resize(10));
    }
    EXPECT_EQ(runTask(cache->lookup(c)), std::nullopt);
    EXPECT_EQ(readFile(runTask(cache->fetch(a)).path), QByteArray::fromStdString(binaryBody(100)));
    EXPECT_EQ(server.requestCount(), 1u);
}

} // namespace
