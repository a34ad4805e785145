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
    std::optional<CacheLease> lease;
    try {
        if (!cache)
            throw std::logic_error("no download cache");
        lease = co_await cache->lease(QUrl(url));
        if (!lease)
            cache->downloadInBackground(QUrl(url));
    } catch (...) {
        throw GeneralFailure(QStringLiteral("Failed to load video"), std::current_exception());
    }
    if (!lease)
        co_return VideoController::create(VideoSource::network(url), options);
    // The copy stays in the cache while its controller plays it.
    auto controller = VideoController::create(VideoSource::file(lease->file().path), options);
    controller->holdWhilePlaying(std::move(*lease));
    co_return controller;
}

} // namespace zuno
