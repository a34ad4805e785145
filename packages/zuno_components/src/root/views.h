#pragma once

#include "navigation/navigator.h"

#include <QUrl>

namespace zuno {

// Registers every view module (the furniture, the video views, each feature's and the root
// Zuno) and the holders the root and the themes watch; loads the fonts. Once per process, before
// any view loads (after setupPlatformQml for the engine).
void registerViews();

// The navigator's resolver: page "X" is the file X.qml of the module that owns it.
Navigator::PageResolver viewPages();

// The root module's folder (ModuleRoot.qml, and the assets under assets/).
QUrl viewsUrl();

} // namespace zuno
