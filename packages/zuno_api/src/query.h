#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace zuno {

// Query parameters in the order they are sent.
using QueryItems = QList<QPair<QString, QString>>;

// Replaces the URL's query by the items, each key and value fully percent-encoded, so a value
// such as "a&b=c" or "a+b" stays one parameter with its own text.
void setQueryItems(QUrl &url, const QueryItems &items);

} // namespace zuno
