#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace zuno {

// How a route is shown: a full-screen page, a modal dialog centred over the dimmed page, a
// dialog covering everything, or a sheet rising from the bottom.
enum class RouteKind { page, dialog, fullScreenDialog, bottomSheet };

// One entry of the navigator's stack. `page` is the QML type name of the page
// ("AssessmentPage"); `arguments` become the page's initial properties, so their keys are the
// names of properties the page declares.
struct Route
{
    QString name;
    QString page;
    QVariantMap arguments;
    RouteKind kind = RouteKind::page;

    bool operator==(const Route &) const = default;
};

// "page", "dialog", "fullScreenDialog", "bottomSheet": the texts QML sees.
QString routeKindName(RouteKind kind);
std::optional<RouteKind> routeKindFromName(const QString &name);

} // namespace zuno
