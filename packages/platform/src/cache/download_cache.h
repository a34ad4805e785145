#pragma once

#include "cache/cache_lease.h"
#include "cache/cached_file.h"
#include "net/network.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace zuno {

// Files downloaded by URL, kept on disk between runs. Each URL has one file, named by the
// SHA-256 of the URL; a download becomes visible only once it is complete, and only an answer
// that download_answer.h accepts (2xx, a media type, no larger than the cap) is kept. The total
// size is capped; the least recently used files make room. A directory removed behind its back
// is made again by the next download.
//
// Caches made for one directory share one index, one set of downloads and one set of leases
// (the cap is the one given last), so they never delete each other's partial files or evict
// from stale totals. Caches of other processes may use the directory too: each leaves the
// others' running downloads alone (partial_file_lock.h). Destroying the last cache of a directory
// aborts its downloads: waiting fetches fail and partial files are removed.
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

    // Leases (see cache_lease.h): the file stays on disk while one is held.
    // The local copy without fetching, leased; none when there is none.
    QCoro::Task<std::optional<CacheLease>> lease(QUrl url);
    // Like fetch, leased before anything can evict it.
    QCoro::Task<CacheLease> fetchLeased(QUrl url);
    // Leases a record that lookup or fetch gave; none when the cache no longer holds that file
    // (it reads no disk: a file removed behind its back is noticed by the next lookup).
    std::optional<CacheLease> pin(const CachedFile &file);

    // A fetch whose caller no longer needs the file (a picture that scrolled away, while its
    // fetch still waits): once every waiting fetch of the URL was abandoned and no background
    // download asked for it, the download stops and those fetches fail.
    void abandon(const QUrl &url);

    QString directory() const;
    qint64 maxBytes() const;

    struct State;
    struct Transfer;

private:
    static QCoro::Task<std::optional<CachedFile>> findLocal(std::shared_ptr<State> state, QUrl url);
    static QCoro::Task<void> startInBackground(std::shared_ptr<State> state, std::shared_ptr<Network> network,
                                               QUrl url);
    static std::shared_ptr<Transfer> transferFor(const std::shared_ptr<State> &state,
                                                 const std::shared_ptr<Network> &network, const QUrl &url);
    static CacheLease leaseFor(const std::shared_ptr<State> &state, const CachedFile &file);

    std::shared_ptr<Network> network_;
    std::shared_ptr<State> state_;
};

} // namespace zuno
