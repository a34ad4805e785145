/*
 * Converts route kinds to the names QML sees and back through one shared table; a kind missing
 * from it reads as "page", while an unknown name gives nullopt.
 */
#include "navigation/route.h"

#include <array>
#include <utility>

namespace zuno {

namespace {
const std::array<std::pair<RouteKind, const char *>, 4> kindNames{{
    {RouteKind::page, "page"},
    {RouteKind::dialog, "dialog"},
    {RouteKind::fullScreenDialog, "fullScreenDialog"},
    {RouteKind::bottomSheet, "bottomSheet"},
}};
} // namespace

QString routeKindName(RouteKind kind)
{
    for (const auto &[k, name] : kindNames)
        if (k == kind)
            return QString::fromLatin1(name);
    return QStringLiteral("page");
}

std::optional<RouteKind> routeKindFromName(const QString &name)
{
    // The match is exact and case-sensitive: "Dialog" finds nothing.
    for (const auto &[k, text] : kindNames)
        if (name == QLatin1String(text))
            return k;
    return std::nullopt;
}

} // namespace zuno
