#include "cache/cache_index.h"

#include "cache/cache_file_name.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <vector>

namespace zuno {

CacheIndex::CacheIndex(QString directory) : directory_(std::move(directory)) {}

QString CacheIndex::pathOf(const QString &name) const
{
    return directory_ + QLatin1Char('/') + name;
}

void CacheIndex::open()
{
    if (opened_)
        return;
    opened_ = true;
    QDir dir(directory_);
    if (!dir.exists() && !QDir().mkpath(directory_))
        return;
    struct Found
    {
        qint64 modifiedMs;
        QString name;
        qint64 size;
    };
    std::vector<Found> found;
    const auto infos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : infos) {
        const QString name = info.fileName();
        if (isPartialFileName(name))
            QFile::remove(info.filePath());
        else if (isCacheFileName(name))
            found.push_back({info.lastModified().toMSecsSinceEpoch(), name, info.size()});
        // Anything else is not ours and stays untouched.
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.modifiedMs, a.name) < std::tie(b.modifiedMs, b.name);
    });
    for (const Found &f : found) {
        const auto order = ++clock_;
        entries_[f.name] = Entry{f.size, order};
        byOrder_[order] = f.name;
        total_ += f.size;
    }
}

std::optional<qint64> CacheIndex::use(const QString &name)
{
    if (!contains(name))
        return std::nullopt;
    Entry &entry = entries_.at(name);
    markUsed(name, entry);
    // The modification time is the recency the next run sees.
    QFile file(pathOf(name));
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return entry.size;
}

bool CacheIndex::contains(const QString &name)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        return false;
    // Someone may have cleared the directory behind our back.
    const QFileInfo info(pathOf(name));
    if (!info.isFile()) {
        forget(name);
        return false;
    }
    if (info.size() != it->second.size) {
        total_ += info.size() - it->second.size;
        it->second.size = info.size();
    }
    return true;
}

void CacheIndex::add(const QString &name, qint64 size)
{
    forget(name);
    Entry entry{size, 0};
    markUsed(name, entry);
    entries_[name] = entry;
    total_ += size;
}

void CacheIndex::remove(const QString &name)
{
    QFile::remove(pathOf(name));
    forget(name);
}

bool CacheIndex::evict(qint64 cap, const QString &keep)
{
    auto it = byOrder_.begin();
    while (total_ > cap && it != byOrder_.end()) {
        const QString name = it->second;
        ++it;
        if (name == keep)
            continue;
        remove(name);
    }
    if (total_ > cap && entries_.count(keep)) {
        remove(keep);
        return false;
    }
    return entries_.count(keep) > 0;
}

void CacheIndex::markUsed(const QString &name, Entry &entry)
{
    if (entry.order != 0)
        byOrder_.erase(entry.order);
    entry.order = ++clock_;
    byOrder_[entry.order] = name;
}

void CacheIndex::forget(const QString &name)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        return;
    byOrder_.erase(it->second.order);
    total_ -= it->second.size;
    entries_.erase(it);
}

} // namespace zuno
