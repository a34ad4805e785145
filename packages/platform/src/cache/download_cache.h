#pragma once

#include "cache/cached_file.h"
#include "net/network.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace zuno {

// Files downloaded by URL, kept on disk between runs. Each URL has one file, named by the
// SHA-256 of the URL; a download becomes visible only once it is complete. The total size is
// capped; the least recently used files make room.
//
// Destroying the cache aborts its downloads: waiting fetches fail and partial files are removed.
class DownloadCache
{
public:
    static constexpr qint64 kDefaultMaxBytes = 512LL * 1024 * 1024;

    DownloadCache(std::shared_ptr<Network> network, QString directory, qint64 maxBytes = kDefaultMaxBytes);
    ~DownloadCache();
    DownloadCache(const DownloadCache &) = delete;
    DownloadCache &operator=(const DownloadCache &) = delete;

    // The complete local copy of a URL, without fetching; a hit counts as a use.
    QCoro::Task<std::optional<CachedFile>> lookup(QUrl url);

    // Starts downloading a URL that is not cached yet; nobody waits for it and its outcome is
    // not reported. A download of the URL already running is not started again.
    void downloadInBackground(QUrl url);

    // The local copy, downloaded first when missing (joining a download already running).
    // Throws DownloadFailure when there is none afterwards.
    QCoro::Task<CachedFile> fetch(QUrl url);

    QString directory() const;
    qint64 maxBytes() const;

    struct State;
    struct Transfer;

private:
    std::optional<CachedFile> findLocal(const QUrl &url);
    std::shared_ptr<Transfer> transferFor(const QUrl &url);

    std::shared_ptr<Network> network_;
    std::shared_ptr<State> state_;
};

} // namespace zuno
