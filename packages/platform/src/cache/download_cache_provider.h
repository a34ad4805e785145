#pragma once

#include "cache/download_cache.h"
#include "net/network_provider.h"
#include "state/state.h"

#include <QStandardPaths>

#include <memory>

namespace zuno {

// Where the cache keeps its files when the embedding names no directory.
inline QString defaultCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/zuno-downloads");
}

// The process-wide download cache; embeddings and tests replace it with an override.
inline const auto downloadCacheProvider =
    Provider<std::shared_ptr<DownloadCache>>::keepAlive("downloadCacheProvider", [](Ref ref) {
        return std::make_shared<DownloadCache>(ref.watch(networkProvider), defaultCacheDirectory());
    });

} // namespace zuno
