/*
 * Reads and writes date-times as ISO-8601 text; the second format is tried only if the first gives
 * an invalid value.
 */
#include "records/codecs.h"

namespace zuno::rec {

QDateTime Codec<QDateTime>::read(const Json &json)
{
    if (!json.is_string())
        throwMismatch("an ISO-8601 date-time string", json);
    const QString text = QString::fromStdString(json.get<std::string>());
    QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    // The path stays empty here; the enclosing readers add their key or index as the error passes
    // up.
    if (!value.isValid())
        throw JsonReadError({}, "invalid ISO-8601 date-time \"" + json.get<std::string>() + "\"");
    return value;
}

Json Codec<QDateTime>::write(const QDateTime &value)
{
    return value.toString(Qt::ISODateWithMs).toStdString();
}

} // namespace zuno::rec
