#pragma once

#include "cache/cached_file.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace zuno {

// What a video controller plays: a local file (the cached copy) or a URL streamed from the network.
struct VideoSource
{
    enum class Kind { file, network };

    Kind kind = Kind::network;
    QUrl url;

    static VideoSource file(const QString &path) { return {Kind::file, QUrl::fromLocalFile(path)}; }
    static VideoSource network(const QString &url) { return {Kind::network, QUrl(url)}; }
    // The cached copy when there is one, else the URL.
    static VideoSource of(const QString &url, const std::optional<CachedFile> &cached)
    {
        return cached ? file(cached->path) : network(url);
    }

    bool operator==(const VideoSource &) const = default;
};

// Options of every controller: the clip's sound mixes with the module's own audio cues, and
// nothing plays while the application is in the background.
struct VideoPlayerOptions
{
    bool mixWithOthers = true;
    bool allowBackgroundPlayback = false;

    bool operator==(const VideoPlayerOptions &) const = default;
};

} // namespace zuno
