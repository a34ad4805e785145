#pragma once

#include "navigation/route.h"

#include <QString>

#include <optional>

namespace zuno {

// The first page of the module, decided by the starting page alone (exact, case-sensitive);
// a missing id for "assessment" or "relief" gives the empty-keys page, any other text the
// directory.
Route initialRoute(const QString &startingPage, std::optional<qint64> assessmentId, std::optional<qint64> reliefId);

// The navigator key: a new starting page gives a new key, which discards the page stack.
QString navigatorKey(const QString &startingPage);

} // namespace zuno
