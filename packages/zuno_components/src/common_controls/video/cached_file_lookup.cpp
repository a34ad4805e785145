#include "common_controls/video/cached_file_lookup.h"

#include "common_controls/video/video_providers.h"

namespace zuno {

CachedFileLookup::CachedFileLookup(QObject *parent) : QObject(parent), file_(QVariant::fromValue(nullptr)) {}

CachedFileLookup::~CachedFileLookup() = default;

void CachedFileLookup::setUrl(const QString &url)
{
    if (url == url_)
        return;
    url_ = url;
    Q_EMIT urlChanged();
    if (started_)
        subscribe();
}

void CachedFileLookup::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void CachedFileLookup::componentComplete()
{
    started_ = true;
    if (context_.resolve(this))
        subscribe();
}

void CachedFileLookup::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    // The previous clip's holder goes only once the new one is watched.
    Subscription previous = std::move(subscription_);
    subscription_ = c->listen(
        cachedFileProvider(url_),
        [this](const AsyncValue<std::optional<CachedFile>> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            const std::optional<CachedFile> *copy = value.valueOrNull();
            const QVariant file =
                phase == PagePhase::Content && copy && *copy ? toQml(**copy) : QVariant::fromValue(nullptr);
            if (file != file_) {
                file_ = file;
                Q_EMIT fileChanged();
            }
            if (phase != phase_) {
                phase_ = phase;
                Q_EMIT phaseChanged();
            }
        },
        true);
}

} // namespace zuno
