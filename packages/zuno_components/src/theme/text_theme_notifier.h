#pragma once

#include "persistence/module_keys.h"
#include "state/state.h"
#include "theme/text_theme.h"

namespace zuno {

// Rebuilt when the configuration's text-styles object or font family is replaced; a bad entry
// leaves the holder in its failure.
class TextThemeNotifier : public Notifier<TextTheme>
{
public:
    TextTheme build() override
    {
        const auto textStyles = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::textTheme));
        const auto fontFamily = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::fontFamily));
        return buildTextTheme(textStyles, fontFamily);
    }
};

inline const auto textThemeNotifierProvider =
    NotifierProvider<TextThemeNotifier>::keepAlive("textThemeNotifierProvider");

} // namespace zuno
