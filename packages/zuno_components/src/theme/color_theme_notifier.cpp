/*
 * Turns the configuration's colours object into JSON and then into the ColorTheme.
 */
#include "theme/color_theme_notifier.h"

#include "theme/theme_json.h"

namespace zuno {

ColorTheme ColorThemeNotifier::build()
{
    return buildColorTheme(rec::jsonOf(ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::colorTheme))));
}

} // namespace zuno
