/*
 * Joins pairs that are already encoded, so QUrl gets finished text in StrictMode and the pair a,
 * b&c arrives as a=b%26c.
 */
#include "query.h"

namespace zuno {

void setQueryItems(QUrl &url, const QueryItems &items)
{
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
}

} // namespace zuno
