/*
 * Connects one clip URL to the phase and controller that a view binds to. The URL watch calls
 * listen() with a container and a URL, and each provider update is reduced there to a phase and a
 * plain controller pointer.
 */
#include "common_controls/video/video_widget_controller.h"

#include "common_controls/video/video_providers.h"

namespace zuno {

VideoWidgetController::VideoWidgetController(QObject *parent)
    : QObject(parent), watch_([this](Container &c, const QString &url) { return listen(c, url); })
{}

VideoWidgetController::~VideoWidgetController() = default;

void VideoWidgetController::setUrl(const QString &url)
{
    watch_.setUrl(url, [this] { Q_EMIT urlChanged(); });
}

Subscription VideoWidgetController::listen(Container &c, const QString &url)
{
    return c.listen(
        videoPlayerNotifierProvider(url),
        [this](const AsyncValue<std::shared_ptr<VideoController>> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            const std::shared_ptr<VideoController> *controller = value.valueOrNull();
            // A value that still carries a controller outside the Content phase shows as null.
            VideoController *shown = phase == PagePhase::Content && controller ? controller->get() : nullptr;
            if (phase == phase_ && shown == controller_)
                return;
            // Both fields are set before the signal, because phase and controller share it and a
            // handler may read either.
            phase_ = phase;
            controller_ = shown;
            Q_EMIT changed();
        },
        true);
}

} // namespace zuno
