#include "common_controls/video/video_providers.h"

namespace zuno {

QCoro::Task<std::shared_ptr<VideoController>> VideoPlayerNotifier::build()
{
    const auto service = ref().read(videoPlayerRepositoryProvider);
    auto controller = co_await service->getControllerForVideo(url());
    // Disposal is registered before the wait, so a holder that goes mid-load stops the load too.
    ref().onDispose([weak = std::weak_ptr<VideoController>(controller)] {
        if (auto c = weak.lock())
            c->dispose();
    });
    // Muted for good: no audio output at all, so a clip whose sound cannot be played (no audio
    // device) still shows its picture.
    controller->setAudible(false);
    co_await controller->initializeAsync();
    controller->setLooping(true);
    controller->setVolume(0);
    controller->play();
    co_return controller;
}

} // namespace zuno
