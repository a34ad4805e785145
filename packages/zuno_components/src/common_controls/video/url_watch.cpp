/*
 * Moves one subscription from URL to URL; a URL set before the start is only stored, and subscribe
 * does nothing while no container is known.
 */
#include "common_controls/video/url_watch.h"

namespace zuno {

void UrlWatch::setUrl(const QString &url, const std::function<void()> &changed)
{
    if (url == url_)
        return;
    url_ = url;
    changed();
    if (started_)
        subscribe();
}

void UrlWatch::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void UrlWatch::componentComplete(QObject *owner)
{
    started_ = true;
    if (context_.resolve(owner))
        subscribe();
}

void UrlWatch::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    // Outlives the assignment below and is released on return.
    Subscription previous = std::move(subscription_);
    subscription_ = listen_(*c, url_);
}

} // namespace zuno
