/*
 * Judges a response by its status and headers alone, giving either no objection or the first
 * reason that applies, as fixed text.
 */
#include "cache/download_answer.h"

namespace zuno {

bool isMediaType(const QByteArray &contentType)
{
    if (contentType.trimmed().isEmpty())
        return true;
    const qsizetype semicolon = contentType.indexOf(';');
    // "Video/MP4; codecs=x" becomes "video/mp4", so the comparisons below need only lower case.
    const QByteArray type = (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
    if (type == "application/octet-stream")
        return true;
    for (const char *prefix : {"video/", "image/", "audio/"}) {
        const QByteArray kind(prefix);
        // A bare "image/" with no subtype is not accepted.
        if (type.startsWith(kind) && type.size() > kind.size())
            return true;
    }
    return false;
}

QString emptyFileRefusal()
{
    return QStringLiteral("The server sent an empty file");
}

std::optional<QString> refusalOf(int status, const QByteArray &contentType, qint64 announcedLength, qint64 maxBytes)
{
    if (status < 200 || status > 299)
        return QStringLiteral("The server answered with status %1").arg(status);
    if (!isMediaType(contentType))
        return QStringLiteral("The server answered with something other than a media file");
    // A length equal to the cap passes; -1 passes both length checks, so a body of unknown length
    // must be counted as it arrives.
    if (announcedLength > maxBytes)
        return QStringLiteral("The file is larger than the cache");
    if (announcedLength == 0)
        return emptyFileRefusal();
    return std::nullopt;
}

} // namespace zuno
