#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zuno {

// What the cache directory holds, kept in memory: each complete file's size, how recently it
// was used and whether someone holds it. File modification times carry the recency across runs.
// Entries are named by key (cacheFileName); the file of a key is storedFileName(key, size).
// Only scan() touches the disk for reading; it runs off the GUI thread, the rest on it.
class CacheIndex
{
public:
    explicit CacheIndex(QString directory);

    const QString &directory() const { return directory_; }
    // A name in the directory, joined to it.
    QString pathOf(const QString &name) const;
    // The path of a key's complete file of `size` bytes.
    QString filePathOf(const QString &key, qint64 size) const;

    struct Found
    {
        qint64 modifiedMs;
        QString key;
        qint64 size;
    };
    // Reads a directory: creates it when missing, removes partial files that no live process
    // owns (an earlier run's, or a crashed process's; see partial_file_lock.h) and complete files
    // whose size is not the length kept with them (cut short), and lists the others, oldest use
    // first. Touches nothing of an index: it may run on any thread.
    static std::vector<Found> scan(const QString &directory);
    // Takes what scan() found, once.
    void open(const std::vector<Found> &found);
    bool isOpen() const { return opened_; }

    // The size of a complete file the index knows; none when it knows none.
    std::optional<qint64> sizeOf(const QString &key) const;
    bool contains(const QString &key) const { return entries_.count(key) > 0; }
    // Marks a file as just used.
    void markUsed(const QString &key);
    // Forgets a file found missing or cut on disk, unless it was written anew meanwhile.
    void forgetIfSize(const QString &key, qint64 size);

    // A file that was just written, as the most recently used.
    void add(const QString &key, qint64 size);
    // Forgets every file, as when the directory was removed behind our back (pins stay).
    void forgetFiles();
    // Deletes a file and forgets it (a pinned one too: it is gone from disk already or damaged).
    void remove(const QString &key);

    // A pinned file is never evicted; pins count, each pin is released once.
    void pin(const QString &key);
    void unpin(const QString &key);
    int pinCount(const QString &key) const;

    // Deletes least recently used files that nobody holds until the total is at most `cap`;
    // `keep` goes only when it alone exceeds the cap. Returns whether `keep` is still there.
    bool evict(qint64 cap, const QString &keep = {});

    qint64 totalSize() const { return total_; }
    // The key of the most recently used file; empty when there is none.
    QString newest() const { return byOrder_.empty() ? QString() : byOrder_.rbegin()->second; }

private:
    struct Entry
    {
        qint64 size = 0;
        std::uint64_t order = 0;
    };

    void markUsed(const QString &key, Entry &entry);
    void forget(const QString &key);

    QString directory_;
    bool opened_ = false;
    std::unordered_map<QString, Entry> entries_;
    std::map<std::uint64_t, QString> byOrder_;
    // Kept apart from the entries: a pin taken before a file is (re)written still holds.
    std::unordered_map<QString, int> pins_;
    std::uint64_t clock_ = 0;
    qint64 total_ = 0;
};

} // namespace zuno
