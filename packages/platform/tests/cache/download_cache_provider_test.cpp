/*
 * Reads downloadCacheProvider from a fresh Container and checks the directory and size cap of the
 * cache it yields. Whether the directory exists is recorded beforehand, so the test also holds on
 * a machine that already has one.
 */
#include "cache/download_cache_provider.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace zuno;

TEST(DownloadCacheProviderTest, DefaultCacheLivesInTheApplicationCacheLocationAndTouchesNothingUntilUsed)
{
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/zuno-downloads");
    const bool existedBefore = QDir(expected).exists();
    Container container;
    const auto cache = container.read(downloadCacheProvider);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->directory(), expected);
    EXPECT_EQ(cache->maxBytes(), 512LL * 1024 * 1024);
    EXPECT_EQ(container.read(downloadCacheProvider), cache); // kept, one per container
    EXPECT_EQ(QDir(expected).exists(), existedBefore);
}
