/*
 * Starts a runtime for four pairs of cache directory and size cap, then reads the download cache
 * from its container and compares both values with the settings.
 */
#include "module_runtime.h"

#include "cache/download_cache_provider.h"

#include "support/recording_host.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The host's cache settings reach the download cache, each on its own: a cap given without a
// directory applies to the default directory.
TEST(ModuleRuntimeSettings, TheCacheTakesTheHostsDirectoryAndCap)
{
    // Must come before the default path is asked for: test mode moves the standard locations away
    // from the user's real cache, for the expected path and for the module alike.
    QStandardPaths::setTestModeEnabled(true);
    const QString defaultDirectory =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/zuno-downloads");
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const qint64 standardCap = DownloadCache::kDefaultMaxBytes;
    struct Case
    {
        QString directory;
        qint64 cap;
        QString expectedDirectory;
    };
    // Directory and cap vary independently. The second case gives 4096 bytes and no directory, and
    // expects the default directory with a cap of 4096.
    for (const Case &c : {Case{QString(), standardCap, defaultDirectory}, Case{QString(), 4096, defaultDirectory},
                          Case{own.path(), standardCap, own.path()}, Case{own.path(), 8192, own.path()}}) {
        SCOPED_TRACE(c.directory.toStdString() + " " + std::to_string(c.cap));
        test::RecordingHost host;
        QQmlEngine engine;
        ModuleSettings settings;
        settings.cacheDirectory = c.directory;
        settings.cacheMaxBytes = c.cap;
        // A new runtime for each case, since the settings are handed over at construction.
        ModuleRuntime runtime(host.moduleMessenger(), host.platform(), settings, engine);
        const auto cache = runtime.container().read(downloadCacheProvider);
        EXPECT_EQ(cache->directory(), c.expectedDirectory);
        EXPECT_EQ(cache->maxBytes(), c.cap);
    }
}

} // namespace
