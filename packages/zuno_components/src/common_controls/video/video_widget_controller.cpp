#include "common_controls/video/video_widget_controller.h"

#include "common_controls/video/video_providers.h"

namespace zuno {

VideoWidgetController::VideoWidgetController(QObject *parent) : QObject(parent) {}

VideoWidgetController::~VideoWidgetController() = default;

void VideoWidgetController::setUrl(const QString &url)
{
    if (url == url_)
        return;
    url_ = url;
    Q_EMIT urlChanged();
    if (started_)
        subscribe();
}

void VideoWidgetController::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void VideoWidgetController::componentComplete()
{
    started_ = true;
    if (context_.resolve(this))
        subscribe();
}

void VideoWidgetController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    Subscription previous = std::move(subscription_);
    subscription_ = c->listen(
        videoPlayerNotifierProvider(url_),
        [this](const AsyncValue<std::shared_ptr<VideoController>> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            const std::shared_ptr<VideoController> *controller = value.valueOrNull();
            VideoController *shown = phase == PagePhase::Content && controller ? controller->get() : nullptr;
            if (phase == phase_ && shown == controller_)
                return;
            phase_ = phase;
            controller_ = shown;
            Q_EMIT changed();
        },
        true);
}

} // namespace zuno
