#include "cache/cache_file_name.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace zuno {

QString cacheFileName(const QUrl &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex());
}

bool isCacheFileName(const QString &name)
{
    if (name.size() != 64)
        return false;
    for (const QChar c : name) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = c >= QLatin1Char('a') && c <= QLatin1Char('f');
        if (!digit && !hex)
            return false;
    }
    return true;
}

QString newPartialFileName()
{
    return QStringLiteral("download-%1.part").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

bool isPartialFileName(const QString &name)
{
    return name.startsWith(QLatin1String("download-")) && name.endsWith(QLatin1String(".part"));
}

bool isDownloadable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace zuno
