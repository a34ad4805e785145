#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

namespace zuno {

// What the cache directory holds, kept in memory: each complete file's size and how recently it
// was used. File modification times carry the recency across runs.
class CacheIndex
{
public:
    explicit CacheIndex(QString directory);

    const QString &directory() const { return directory_; }
    QString pathOf(const QString &name) const;

    // Reads the directory the first time it is called: creates it when missing, removes partial
    // files an earlier run left, and lists the complete files, oldest use first.
    void open();

    // The size of a complete file, marking it as just used; none when it is not (or no longer)
    // on disk.
    std::optional<qint64> use(const QString &name);
    // Whether a complete file is there, without counting as a use.
    bool contains(const QString &name);

    // A file that was just written, as the most recently used.
    void add(const QString &name, qint64 size);
    // Deletes a file and forgets it.
    void remove(const QString &name);

    // Deletes least recently used files until the total is at most `cap`; `keep` goes only when
    // it alone exceeds the cap. Returns whether `keep` is still there.
    bool evict(qint64 cap, const QString &keep);

    qint64 totalSize() const { return total_; }

private:
    struct Entry
    {
        qint64 size = 0;
        std::uint64_t order = 0;
    };

    void markUsed(const QString &name, Entry &entry);
    void forget(const QString &name);

    QString directory_;
    bool opened_ = false;
    std::unordered_map<QString, Entry> entries_;
    std::map<std::uint64_t, QString> byOrder_;
    std::uint64_t clock_ = 0;
    qint64 total_ = 0;
};

} // namespace zuno
