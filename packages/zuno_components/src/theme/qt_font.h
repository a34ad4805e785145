#pragma once

#include "theme/text_theme.h"

#include <QFont>
#include <QVariantMap>

namespace zuno {

// A style without a size of its own takes the surrounding default size.
inline constexpr int kDefaultTextPixelSize = 14;

// The Qt font a text style draws with: the loaded family of the style's family, its size in
// pixels (or the default size) and its weight (100 ... 900 are Qt's weights as well).
QFont qtFont(const TextStyle &style);

// The fifteen styles as Qt fonts by role name ("bodyLarge" → font), as the views read them.
QVariantMap qtFonts(const TextTheme &theme);

} // namespace zuno
