#pragma once

#include "navigation/navigator.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

namespace zuno {

// Tells a page that its route is the top one: `onTop` runs from the event loop after each change
// of the stack that leaves route `routeId` on top, and once soon after the call when it is on top
// already. Never inside the change itself, so it may navigate at once. Ends with `context` or the
// navigator; the returned connection ends it earlier.
//
//   whenRouteOnTop(navigator, routeId, this, [this] { showCompletionIfDue(); });
QMetaObject::Connection whenRouteOnTop(Navigator &navigator, int routeId, QObject *context,
                                       std::function<void()> onTop);

} // namespace zuno
