#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace zuno {

// The key of a URL in the cache: the lower-case hex SHA-256 of the URL's full text.
// No part of the URL ever becomes part of a path.
QString cacheFileName(const QUrl &url);

// A complete file is stored as "<key>-<length>": the length is the byte count the download was
// checked against, kept with the file so that a file cut short (a power loss after the rename)
// is recognised and never served.
QString storedFileName(const QString &key, qint64 length);

struct StoredName
{
    QString key;
    qint64 length = 0;
};
// The key and length of one of our complete files; none for any other name.
std::optional<StoredName> parseStoredFileName(const QString &name);

// Whether a name is a key (a SHA-256 in lower-case hex).
bool isCacheFileName(const QString &name);

// Downloads in progress are written to "download-<random>.part" in the cache directory.
QString newPartialFileName();
bool isPartialFileName(const QString &name);

// Only http and https are downloaded; other schemes (file:, qrc:, data:) would copy local data.
bool isDownloadable(const QUrl &url);

} // namespace zuno
