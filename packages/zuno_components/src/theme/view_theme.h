#pragma once

// The themes as the views draw them. A theme in its failure (a bad colour or text-style entry, a
// primary colour that is not hexadecimal) is drawn with its defaults here, while
// appThemeProvider keeps the failure: the root then shows the generic error screen over the
// pages instead of a half-themed page, and the page stack stays for when a good theme arrives.

#include "persistence/module_keys.h"
#include "state/state.h"
#include "theme/app_theme_provider.h"
#include "theme/bundled_fonts.h"
#include "theme/color_theme_notifier.h"
#include "theme/qt_font.h"
#include "theme/text_theme_notifier.h"

#include <QVariantMap>

namespace zuno {

namespace detail {
// The holder's value, or `fallback` while it is in its failure (still watched, so its recovery
// rebuilds the caller).
template <class T, class P>
T valueOr(const Ref &ref, const P &provider, T fallback)
{
    try {
        return ref.watch(provider);
    } catch (const StaleRefError &) {
        throw;
    } catch (...) {
        return fallback;
    }
}
} // namespace detail

inline const auto viewColorThemeProvider = Provider<ColorTheme>::keepAlive(
    "viewColorThemeProvider", [](Ref ref) { return detail::valueOr(ref, colorThemeNotifierProvider, ColorTheme{}); });

// Role name → QFont (qtFonts).
inline const auto viewTextThemeProvider = Provider<QVariantMap>::keepAlive("viewTextThemeProvider", [](Ref ref) {
    const TextTheme theme = detail::valueOr(ref, textThemeNotifierProvider, defaultTextTheme(ModuleKeys{}.fontFamily));
    // The bundled faces the theme draws with are there before its fonts reach a text.
    registerBundledFonts(theme);
    return qtFonts(theme);
});

// Whether the application theme is in its failure: the root covers the pages with the error
// screen while it is. A value of its own, since a listener hears values, not failures.
inline const auto appThemeFailedProvider = Provider<bool>::autoDispose("appThemeFailedProvider", [](Ref ref) {
    try {
        ref.watch(appThemeProvider);
        return false;
    } catch (const StaleRefError &) {
        throw;
    } catch (...) {
        return true;
    }
});

inline const auto viewAppThemeProvider = Provider<AppTheme>::keepAlive("viewAppThemeProvider", [](Ref ref) {
    static const AppTheme defaults = [] {
        const ModuleKeys keys;
        return assembleAppTheme(keys.primaryColor, keys.isAppBarTransparent, keys.fontFamily, ColorTheme{},
                                defaultTextTheme(keys.fontFamily));
    }();
    return detail::valueOr(ref, appThemeProvider, defaults);
});

} // namespace zuno
