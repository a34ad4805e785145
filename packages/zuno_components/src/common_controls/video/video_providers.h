#pragma once

#include "cache/download_cache_provider.h"
#include "common_controls/video/cached_file_qml.h"
#include "common_controls/video/video_controller.h"
#include "common_controls/video/video_player_service.h"
#include "state/state.h"

#include <QString>

#include <memory>
#include <optional>

namespace zuno {

// The local copy of a clip, or none when it is not cached yet; a missing copy starts downloading
// in the background. Computed once per watch period: a download that completes meanwhile does
// not change it. The copy stays in the cache while the holder lives (its pages play it).
inline const auto cachedFileProvider = FutureProviderFamily<std::optional<CachedFile>, QString>::autoDispose(
    "cachedFileProvider", [](Ref ref, QString url) -> QCoro::Task<std::optional<CachedFile>> {
        auto cache = ref.watch(downloadCacheProvider);
        auto lease = co_await cache->lease(QUrl(url));
        if (!lease) {
            cache->downloadInBackground(QUrl(url));
            co_return std::nullopt;
        }
        ref.onDispose([held = *lease]() mutable { held.release(); });
        co_return lease->file();
    });

// The service that makes video controllers.
inline const auto videoPlayerRepositoryProvider = Provider<std::shared_ptr<VideoPlayerService>>::keepAlive(
    "videoPlayerRepositoryProvider", [](Ref ref) -> std::shared_ptr<VideoPlayerService> {
        return std::make_shared<CachedVideoPlayerService>(ref.watch(downloadCacheProvider), VideoPlayerOptions{});
    });

// An initialised, looping, muted, playing controller for a clip; disposed with its holder.
class VideoPlayerNotifier : public FamilyNotifier<AsyncNotifier<std::shared_ptr<VideoController>>, QString>
{
public:
    const QString &url() const { return arg(); }
    QCoro::Task<std::shared_ptr<VideoController>> build() override;
};

inline const auto videoPlayerNotifierProvider =
    AsyncNotifierProviderFamily<VideoPlayerNotifier>::autoDispose("videoPlayerNotifierProvider");

} // namespace zuno
