#pragma once

#include <QUrl>

namespace zuno {

// Registers the QML module Zuno (every view) and the holders its views watch; loads the fonts.
// Once per process, before any view loads (after setupPlatformQml for the engine).
void registerViews();

// Where the views are: page "X" is viewsUrl()/X.qml.
QUrl viewsUrl();

} // namespace zuno
