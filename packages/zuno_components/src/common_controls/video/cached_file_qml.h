#pragma once

#include "cache/cached_file.h"

#include <QVariantMap>

namespace zuno {

// What QML sees of a cached file record (cachedFileProvider's value): {url, path, size}; the
// views hand it back to VideoController.cachedFile.
inline QVariant toQml(const CachedFile &file)
{
    return QVariantMap{{QStringLiteral("url"), file.url.toString()},
                       {QStringLiteral("path"), file.path},
                       {QStringLiteral("size"), file.size}};
}

} // namespace zuno
