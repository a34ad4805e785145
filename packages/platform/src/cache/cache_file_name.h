#pragma once

#include <QString>
#include <QUrl>

namespace zuno {

// The name of a URL's file in the cache: the lower-case hex SHA-256 of the URL's full text.
// No part of the URL ever becomes part of a path.
QString cacheFileName(const QUrl &url);

// Whether a name in the cache directory is one of our complete files.
bool isCacheFileName(const QString &name);

// Downloads in progress are written to "download-<random>.part" in the cache directory.
QString newPartialFileName();
bool isPartialFileName(const QString &name);

// Only http and https are downloaded; other schemes (file:, qrc:, data:) would copy local data.
bool isDownloadable(const QUrl &url);

} // namespace zuno
