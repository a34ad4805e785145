#pragma once

#include "cache/download_cache.h"
#include "net/network_provider.h"
#include "state/state.h"

#include <QStandardPaths>

#include <memory>

namespace zuno {

// The process-wide download cache; embeddings and tests replace it with an override.
inline const auto downloadCacheProvider =
    Provider<std::shared_ptr<DownloadCache>>::keepAlive("downloadCacheProvider", [](Ref ref) {
        return std::make_shared<DownloadCache>(ref.watch(networkProvider),
                                               QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                                   QStringLiteral("/zuno-downloads"));
    });

} // namespace zuno
