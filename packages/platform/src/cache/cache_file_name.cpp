/*
 * Makes and recognises the file names used in the cache directory. The kinds cannot be mistaken
 * for one another: a key is exactly 64 lower-case hex digits, a complete file adds a dash and its
 * length, and a partial one starts with "download-", which no key can.
 */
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

QString storedFileName(const QString &key, qint64 length)
{
    return key + QLatin1Char('-') + QString::number(length);
}

std::optional<StoredName> parseStoredFileName(const QString &name)
{
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash != 64 || !isCacheFileName(name.left(dash)))
        return std::nullopt;
    const QString digits = name.mid(dash + 1);
    // Eighteen digits stay below the limit of qint64, about 9.2 * 10^18, so the conversion at the
    // end cannot overflow.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // One spelling per length: "007" is not ours.
    if (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        return std::nullopt;
    return StoredName{name.left(dash), digits.toLongLong()};
}

QString newPartialFileName()
{
    // Pads the 64-bit random number with zeros to 16 hex digits, so these names all have the same
    // length.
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
