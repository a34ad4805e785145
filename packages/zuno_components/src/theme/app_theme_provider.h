#pragma once

#include "persistence/module_keys.h"
#include "state/state.h"
#include "theme/app_theme.h"
#include "theme/color_theme_notifier.h"
#include "theme/text_theme_notifier.h"

namespace zuno {

// The application theme of the current configuration; a failed colour or text theme, or a
// primary colour that is not hexadecimal, leaves it in its failure.
inline const auto appThemeProvider = Provider<AppTheme>::keepAlive("appThemeProvider", [](Ref ref) {
    const bool transparent = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::isAppBarTransparent));
    const QString primaryColor = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::primaryColor));
    const QString fontFamily = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::fontFamily));
    const ColorTheme colors = ref.watch(colorThemeNotifierProvider);
    const TextTheme textTheme = ref.watch(textThemeNotifierProvider);
    return assembleAppTheme(primaryColor, transparent, fontFamily, colors, textTheme);
});

} // namespace zuno
