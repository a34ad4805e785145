#pragma once

#include "cache/download_cache.h"
#include "net/network.h"
#include "support/async.h"
#include "support/fixture_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zuno::test {

// A cache in a fresh directory below a temporary root (so files written next to the cache
// directory show up), a loopback server and one network.
class CacheFixture : public ::testing::Test
{
protected:
    CacheFixture() : network(std::make_shared<Network>()) { cacheDir = root.path() + QStringLiteral("/cache"); }

    std::shared_ptr<DownloadCache> makeCache(qint64 maxBytes = DownloadCache::kDefaultMaxBytes)
    {
        return std::make_shared<DownloadCache>(network, cacheDir, maxBytes);
    }

    QUrl url(const std::string &pathAndQuery) const
    {
        return QUrl(server.baseUrl() + QString::fromStdString(pathAndQuery));
    }

    // Every file below the temporary root, relative to it.
    QStringList filesBelowRoot() const
    {
        QStringList files;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    static QString sha256Hex(const QUrl &u)
    {
        return QString::fromLatin1(QCryptographicHash::hash(u.toEncoded(), QCryptographicHash::Sha256).toHex());
    }

    // The name of a URL's complete file of `size` bytes: the key and the length kept with it.
    static QString storedName(const QUrl &u, qint64 size)
    {
        return sha256Hex(u) + QLatin1Char('-') + QString::number(size);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    FixtureServer server;
    QTemporaryDir root;
    QString cacheDir;
    std::shared_ptr<Network> network;
};

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Bytes that are not text, so nothing decodes or normalises them on the way.
inline std::string binaryBody(std::size_t size, unsigned seed = 7)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 131 + seed) % 256);
    return body;
}

} // namespace zuno::test
