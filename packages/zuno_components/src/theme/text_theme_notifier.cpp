/*
 * Builds the text theme from two module keys, each watched through its own selector so that other
 * keys don't trigger a rebuild.
 */
#include "theme/text_theme_notifier.h"

#include "theme/theme_json.h"

namespace zuno {

TextTheme TextThemeNotifier::build()
{
    const auto textStyles = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::textTheme));
    const auto fontFamily = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::fontFamily));
    return buildTextTheme(rec::jsonOf(textStyles), fontFamily);
}

} // namespace zuno
