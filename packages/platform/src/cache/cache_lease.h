#pragma once

#include "cache/cached_file.h"

#include <memory>

namespace zuno {

// Keeps a cached file on disk while held: eviction passes over it until the last copy of the
// lease is dropped, and only then may it go. Whoever plays or shows a file holds a lease for as
// long as the file is in use, for example beside the player:
//
//   std::optional<CacheLease> lease = co_await cache->lease(url); // none when not cached yet
//   CacheLease lease = co_await cache->fetchLeased(url);          // downloads when missing
//   std::optional<CacheLease> lease = cache->pin(cachedFile);     // a record from lookup/fetch
//   player.setSource(QUrl::fromLocalFile(lease->file().path));    // keep `lease` with the player
//
// Copies share one pin. Leases are taken and dropped on the GUI thread, like every use of the
// cache; one that outlives its cache releases nothing and keeps nothing.
class CacheLease
{
public:
    CacheLease() = default;

    bool isValid() const { return bool(held_); }
    // The leased file; only on a valid lease.
    const CachedFile &file() const { return *held_; }
    // Drops this copy's hold early.
    void release() { held_.reset(); }

    bool operator==(const CacheLease &other) const { return held_ == other.held_; }

private:
    friend class DownloadCache;
    explicit CacheLease(std::shared_ptr<const CachedFile> held) : held_(std::move(held)) {}

    std::shared_ptr<const CachedFile> held_;
};

} // namespace zuno
