#pragma once

#include "qml/page_context.h"

#include <QString>

#include <functional>

class QObject;

namespace zuno {

// A view object's watch of one holder per URL: the URL, the moment to start (the object's
// component completion, or a test's container) and the subscription, which goes for the new
// URL's only once that one is watched (so a holder shared by both URLs is not disposed between).
class UrlWatch
{
public:
    // Watches the holder of `url` on `container`.
    using Listen = std::function<Subscription(Container &container, const QString &url)>;

    explicit UrlWatch(Listen listen) : listen_(std::move(listen)) {}

    const QString &url() const { return url_; }
    // Watches `url`'s holder instead, telling `changed` first; nothing when it is the one watched.
    void setUrl(const QString &url, const std::function<void()> &changed);
    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);
    // The owner's component is complete: watch through the container its page has.
    void componentComplete(QObject *owner);

private:
    void subscribe();

    Listen listen_;
    PageContext context_;
    bool started_ = false;
    QString url_;
    Subscription subscription_;
};

} // namespace zuno
