#pragma once

#include "theme/text_theme.h"

#include <QString>

#include <set>

namespace zuno {

// Where the views' module keeps the bundled font files, one per weight: "<Family>_<weight><Style>.ttf".
inline const QString kBundledFontsDirectory = QStringLiteral(":/qt/qml/Zuno/assets/fonts");

// The weights of a bundled family that a text theme draws with: those of its styles in that
// family, and the views' own bold weights (700 and 800) when any style is in it.
std::set<int> bundledWeightsOf(const TextTheme &theme, const QString &family);

// Registers the bundled faces that `theme` draws with and are not registered yet, each once per
// process: a face is registered only once a theme asks for it, so a start-up reads the few
// the default styles use rather than every weight. Faces stored uncompressed in the resource are
// registered from its own bytes (no copy). Returns how many were registered now.
int registerBundledFonts(const TextTheme &theme, const QString &directory = kBundledFontsDirectory);

} // namespace zuno
