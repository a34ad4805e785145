/*
 * Keeps the books of the cache directory and deletes files as they are replaced, removed or
 * evicted. scan() lists the disk, open() takes that list, and from then on entries_ maps a key to
 * its size and order while byOrder_ maps the order back to the key, least recently used first.
 * These two and total_ must change together, which is why single entries are re-ranked through
 * markUsed() and dropped through forget().
 */
#include "cache/cache_index.h"

#include "cache/cache_file_name.h"
#include "cache/partial_file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace zuno {

CacheIndex::CacheIndex(QString directory) : directory_(std::move(directory)) {}

QString CacheIndex::pathOf(const QString &name) const
{
    return directory_ + QLatin1Char('/') + name;
}

QString CacheIndex::filePathOf(const QString &key, qint64 size) const
{
    return pathOf(storedFileName(key, size));
}

std::vector<CacheIndex::Found> CacheIndex::scan(const QString &directory)
{
    std::vector<Found> found;
    QDir dir(directory);
    // A directory that can't be created yields an empty list, the same as an empty cache.
    if (!dir.exists() && !QDir().mkpath(directory))
        return found;
    const auto infos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : infos) {
        const QString name = info.fileName();
        if (isPartialFileName(name)) {
            removeUnownedPartialFile(info.filePath());
        } else if (isCacheFileName(name)) {
            // A bare key is an earlier layout without a kept length: it cannot be checked.
            QFile::remove(info.filePath());
        } else if (const auto stored = parseStoredFileName(name)) {
            if (info.size() != stored->length)
                QFile::remove(info.filePath());
            else
                found.push_back({info.lastModified().toMSecsSinceEpoch(), stored->key, stored->length});
        }
        // Anything else is not ours and stays untouched.
    }
    // Equal modification times are ordered by key, so the result doesn't depend on the directory
    // listing.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.modifiedMs, a.key) < std::tie(b.modifiedMs, b.key);
    });
    // Two lengths of one key (a crash between writes): the more recent one stays.
    std::vector<Found> kept;
    std::unordered_set<QString> seen;
    // Walking from the newest end means the first file seen for a key is the one to keep: with
    // length 5 modified at 100 and length 7 at 200, the file of length 7 stays.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!seen.insert(it->key).second)
            QFile::remove(dir.filePath(storedFileName(it->key, it->size)));
        else
            kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void CacheIndex::open(const std::vector<Found> &found)
{
    if (opened_)
        return;
    opened_ = true;
    for (const Found &f : found) {
        // A key added before the scan's result arrived keeps its entry; taking it again would
        // count its size twice.
        if (entries_.count(f.key))
            continue;
        // Order 0 means not yet in byOrder_; the clock is incremented before use, so real orders
        // start at 1.
        Entry entry{f.size, 0};
        markUsed(f.key, entry);
        entries_[f.key] = entry;
        total_ += f.size;
    }
}

std::optional<qint64> CacheIndex::sizeOf(const QString &key) const
{
    const auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    return it->second.size;
}

void CacheIndex::markUsed(const QString &key)
{
    if (auto it = entries_.find(key); it != entries_.end())
        markUsed(key, it->second);
}

void CacheIndex::forgetIfSize(const QString &key, qint64 size)
{
    if (auto it = entries_.find(key); it != entries_.end() && it->second.size == size)
        forget(key);
}

void CacheIndex::add(const QString &key, qint64 size)
{
    // Another length means another file name, so writing the new file did not replace the old one.
    // With an equal length the name is the same and must not be deleted.
    if (auto it = entries_.find(key); it != entries_.end() && it->second.size != size)
        QFile::remove(filePathOf(key, it->second.size));
    // Takes the old size out of the total first: replacing 40 bytes with 50 adds 10, not 50.
    forget(key);
    Entry entry{size, 0};
    markUsed(key, entry);
    entries_[key] = entry;
    total_ += size;
}

void CacheIndex::forgetFiles()
{
    entries_.clear();
    byOrder_.clear();
    total_ = 0;
}

void CacheIndex::remove(const QString &key)
{
    if (auto it = entries_.find(key); it != entries_.end())
        QFile::remove(filePathOf(key, it->second.size));
    forget(key);
}

void CacheIndex::pin(const QString &key)
{
    ++pins_[key];
}

void CacheIndex::unpin(const QString &key)
{
    auto it = pins_.find(key);
    // The record is erased at zero because evict() treats its mere presence as a hold. Unpinning
    // an unknown key does nothing.
    if (it != pins_.end() && --it->second <= 0)
        pins_.erase(it);
}

int CacheIndex::pinCount(const QString &key) const
{
    const auto it = pins_.find(key);
    return it == pins_.end() ? 0 : it->second;
}

bool CacheIndex::evict(qint64 cap, const QString &keep)
{
    auto it = byOrder_.begin();
    while (total_ > cap && it != byOrder_.end()) {
        const QString key = it->second;
        // Advances before remove() erases the node the iterator stood on. With a cap of 100 and
        // sizes 60, 30 and 50 from oldest to newest, the total of 140 drops to 80 after the first
        // file and the loop stops.
        ++it;
        if (key == keep || pins_.count(key))
            continue;
        remove(key);
    }
    const auto kept = entries_.find(keep);
    if (kept == entries_.end())
        return false;
    // Reached with `keep` still present, which the loop skipped; a pin protects it even when it
    // exceeds the cap.
    if (kept->second.size > cap && !pins_.count(keep)) {
        remove(keep);
        return false;
    }
    return true;
}

void CacheIndex::markUsed(const QString &key, Entry &entry)
{
    if (entry.order != 0)
        byOrder_.erase(entry.order);
    entry.order = ++clock_;
    byOrder_[entry.order] = key;
}

// Changes only the books, never the disk; an unknown key is ignored.
void CacheIndex::forget(const QString &key)
{
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    byOrder_.erase(it->second.order);
    total_ -= it->second.size;
    entries_.erase(it);
}

} // namespace zuno
