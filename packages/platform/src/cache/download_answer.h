#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace zuno {

// What a download's answer must be to become a cached file, judged from its status and headers
// as soon as they arrive, before any of the body is stored: a 2xx status, a media type, and an
// announced length (when there is one) that the cache can hold. A captive portal's login page
// answers 200 with text/html; it must never be served as the clip.

// Video, image and audio types, untyped bytes (application/octet-stream) and no type at all;
// parameters ("; codecs=...") and case do not matter.
bool isMediaType(const QByteArray &contentType);

// Why the answer cannot be kept; none when it can. `announcedLength` is -1 when none was given;
// an empty file is never a picture or a clip, and kept it would be served for good. The text
// never quotes the server.
// The refusal of a body that turned out empty.
QString emptyFileRefusal();

std::optional<QString> refusalOf(int status, const QByteArray &contentType, qint64 announcedLength, qint64 maxBytes);

} // namespace zuno
