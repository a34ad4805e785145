#pragma once

#include "navigation/route.h"

namespace zuno {

// A full-screen page's route: its name on the stack, its QML type and its initial properties.
// Each feature's routes header builds its pages with it; inline, so a feature that opens another's
// page needs that feature's routes header and not its library.
inline Route pageRoute(const char *name, const char *type, QVariantMap arguments = {})
{
    return Route{QString::fromLatin1(name), QString::fromLatin1(type), std::move(arguments), RouteKind::page};
}

} // namespace zuno
