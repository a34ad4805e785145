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
    TextTheme build() override;
};

inline const auto textThemeNotifierProvider =
    NotifierProvider<TextThemeNotifier>::keepAlive("textThemeNotifierProvider");

} // namespace zuno
