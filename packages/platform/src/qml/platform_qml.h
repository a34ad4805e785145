#pragma once

// QML module Zuno.Platform: Holder, HolderScope, NavigatorView, NavigatorRoute, RouteLayer,
// ThemeTransition.
//
// The module is compiled into the static library zuno_qml (no plugin); its QML files are
// resources under qrc:/qt/qml. An embedding, before it loads any QML:
//
//   zuno::registerPlatformQml();                    // once per process; registers the types
//   engine.addImportPath(zuno::qmlImportPath());    // "qrc:/qt/qml", where `import Zuno.Platform` is found
//   zuno::setRootContainer(engine, container);      // holders without an enclosing HolderScope use it
//
// and gives the root container the navigator (navigatorProvider.overrideWithValue(&navigator)).
// setupPlatformQml(engine, container) does all three engine steps. No image provider is needed.
// The engine (and every item it made) must go before the container and the navigator do.

#include <QString>

class QQmlEngine;

namespace zuno {

class Container;

void registerPlatformQml();
QString qmlImportPath();
void setRootContainer(QQmlEngine &engine, Container &container);
// The root container installed for this engine, or null.
Container *rootContainer(QQmlEngine *engine);

void setupPlatformQml(QQmlEngine &engine, Container &container);

} // namespace zuno
