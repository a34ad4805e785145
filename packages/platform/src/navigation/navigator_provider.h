#pragma once

// The navigator the module's pages use. It has no value of its own: the embedding creates the
// Navigator, which must outlive the container, and gives it to the root container:
//
//   Navigator navigator(firstRoute, QStringLiteral("key-directory"));
//   Container container({navigatorProvider.overrideWithValue(&navigator)});
//
// Holders read it (ref.read(navigatorProvider)) and push routes; QML reaches it through
// `Holder { name: "navigatorProvider" }` or, inside a route's page, `NavigatorRoute.navigator`.

#include "navigation/navigator.h"
#include "state/state.h"

namespace zuno {

inline const auto navigatorProvider = Provider<Navigator *>::scoped("navigatorProvider");

} // namespace zuno
