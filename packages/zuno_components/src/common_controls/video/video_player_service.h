#pragma once

#include "cache/download_cache.h"
#include "common_controls/video/video_controller.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace zuno {

// Makes video controllers for clip URLs.
class VideoPlayerService
{
public:
    virtual ~VideoPlayerService() = default;
    // A controller for the clip, not initialised yet; fails with the general failure
    // "Failed to load video".
    virtual QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) = 0;
};

// Plays the cached copy of a clip when there is one; otherwise streams the URL while the copy
// downloads in the background for the next time.
class CachedVideoPlayerService final : public VideoPlayerService
{
public:
    explicit CachedVideoPlayerService(std::shared_ptr<DownloadCache> cache, VideoPlayerOptions options = {});

    QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) override;

    const std::shared_ptr<DownloadCache> &cache() const { return cache_; }
    const VideoPlayerOptions &options() const { return options_; }

private:
    std::shared_ptr<DownloadCache> cache_;
    VideoPlayerOptions options_;
};

} // namespace zuno
