#pragma once

#include "persistence/module_keys.h"
#include "state/state.h"
#include "theme/color_theme.h"

namespace zuno {

// Rebuilt only when the configuration's colours object is replaced; a bad entry leaves the
// holder in its failure.
class ColorThemeNotifier : public Notifier<ColorTheme>
{
public:
    ColorTheme build() override;
};

inline const auto colorThemeNotifierProvider =
    NotifierProvider<ColorThemeNotifier>::keepAlive("colorThemeNotifierProvider");

} // namespace zuno
