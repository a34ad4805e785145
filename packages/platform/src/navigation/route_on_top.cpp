/*
 * Every check, the first one and those after topChanged, is posted to the event loop and compares
 * the route id only when it runs.
 */
#include "navigation/route_on_top.h"

#include <QPointer>

namespace zuno {

namespace {
void checkLater(QPointer<Navigator> navigator, int routeId, QObject *context, std::function<void()> onTop)
{
    QMetaObject::invokeMethod(
        context,
        [navigator, routeId, onTop = std::move(onTop)] {
            // By now the stack may have changed again or the navigator may be gone.
            if (navigator && navigator->topRouteId() == routeId)
                onTop();
        },
        Qt::QueuedConnection);
}
} // namespace

QMetaObject::Connection whenRouteOnTop(Navigator &navigator, int routeId, QObject *context, std::function<void()> onTop)
{
    QPointer<Navigator> guard = &navigator;
    checkLater(guard, routeId, context, onTop);
    return QObject::connect(&navigator, &Navigator::topChanged, context,
                            [guard, routeId, context, onTop] { checkLater(guard, routeId, context, onTop); });
}

} // namespace zuno
