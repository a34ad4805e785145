#include "common_controls/video/video_player_service.h"

#include "errors/failure.h"

#include <stdexcept>

namespace zuno {

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<DownloadCache> cache, VideoPlayerOptions options)
    : cache_(std::move(cache)), options_(options)
{}

QCoro::Task<std::shared_ptr<VideoController>> CachedVideoPlayerService::getControllerForVideo(QString url)
{
    // The frame holds the cache, so a service dropped while the lookup waits leaves it valid.
    auto cache = cache_;
    const auto options = options_;
    std::optional<CachedFile> cached;
    try {
        if (!cache)
            throw std::logic_error("no download cache");
        cached = co_await cache->lookup(QUrl(url));
        if (!cached)
            cache->downloadInBackground(QUrl(url));
    } catch (...) {
        throw GeneralFailure(QStringLiteral("Failed to load video"), std::current_exception());
    }
    // TODO(cache leases): pin the cached file while the controller plays it.
    co_return VideoController::create(VideoSource::of(url, cached), options);
}

} // namespace zuno
