#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace zuno {

// The complete local copy of a downloaded URL.
struct CachedFile
{
    QUrl url;
    QString path;
    qint64 size = 0;

    bool operator==(const CachedFile &) const = default;
};

} // namespace zuno
