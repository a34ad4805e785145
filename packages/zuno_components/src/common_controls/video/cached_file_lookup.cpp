/*
 * Listens to the cache's provider for the watched url and turns each answer into the phase and
 * file that QML reads, signalling only what changed.
 */
#include "common_controls/video/cached_file_lookup.h"

#include "common_controls/video/video_providers.h"

namespace zuno {

CachedFileLookup::CachedFileLookup(QObject *parent)
    : QObject(parent), file_(QVariant::fromValue(nullptr)),
      watch_([this](Container &c, const QString &url) { return listen(c, url); })
{}

CachedFileLookup::~CachedFileLookup() = default;

void CachedFileLookup::setUrl(const QString &url)
{
    watch_.setUrl(url, [this] { Q_EMIT urlChanged(); });
}

Subscription CachedFileLookup::listen(Container &c, const QString &url)
{
    return c.listen(
        cachedFileProvider(url),
        [this](const AsyncValue<std::optional<CachedFile>> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            const std::optional<CachedFile> *copy = value.valueOrNull();
            // Outside the Content phase, or when the cache has no copy, the file is the same null
            // the constructor starts with.
            const QVariant file =
                phase == PagePhase::Content && copy && *copy ? toQml(**copy) : QVariant::fromValue(nullptr);
            // The file is set before the phase, so a phase handler already finds the matching
            // file.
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
