/*
 * Keeps the container and route that a controller works with, and hands the container out only
 * while its lifetime token lives. Either resolve() or set() has to run before the other methods
 * are of use.
 */
#include "qml/page_context.h"

#include "navigation/route_on_top.h"
#include "qml/holder_scope.h"
#include "qml/navigator_route.h"

#include <QtQml/qqml.h>

namespace zuno {

bool PageContext::resolve(QObject *object)
{
    Container *container = containerFor(object);
    auto *route = qobject_cast<NavigatorRouteAttached *>(qmlAttachedPropertiesObject<NavigatorRoute>(object, true));
    if (route)
        navigator_ = route->navigator();
    routeId_ = route ? route->routeId() : 0;
    // The route id is already stored here, so it changes even when false is returned.
    if (!container)
        return false;
    container_ = container;
    lifetime_ = container->lifetime();
    return true;
}

void PageContext::set(Container &container, Navigator *navigator, int routeId)
{
    container_ = &container;
    lifetime_ = container.lifetime();
    navigator_ = navigator;
    routeId_ = routeId;
}

Container *PageContext::container() const
{
    // The raw pointer may dangle once the token has expired.
    return lifetime_.expired() ? nullptr : container_;
}

void PageContext::whenOnTop(QObject *receiver, std::function<void()> onTop)
{
    if (navigator_)
        whenRouteOnTop(*navigator_, routeId_, receiver, std::move(onTop));
}

} // namespace zuno
