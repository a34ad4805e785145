pragma Singleton
import QtQuick
import Zuno.Platform

// The fifteen text styles as fonts, rebuilt from their holder (family, pixel size and weight are
// decided in C++: theme/qt_font.h). Views take a style and change only its colour or weight:
//   ZunoText { textStyle: TextTheme.headlineSmall; weight: 800; color: ColorTheme.zunoNavy }
QtObject {
    id: theme

    readonly property Holder holder: Holder {
        name: "viewTextThemeProvider"
    }
    // Read from the holder through ThemeValues (typed, so compiled); until it reports, each style
    // is the default font.
    readonly property font displayLarge: ThemeValues.font(theme.holder.value, "displayLarge")
    readonly property font displayMedium: ThemeValues.font(theme.holder.value, "displayMedium")
    readonly property font displaySmall: ThemeValues.font(theme.holder.value, "displaySmall")
    readonly property font headlineLarge: ThemeValues.font(theme.holder.value, "headlineLarge")
    readonly property font headlineMedium: ThemeValues.font(theme.holder.value, "headlineMedium")
    readonly property font headlineSmall: ThemeValues.font(theme.holder.value, "headlineSmall")
    readonly property font titleLarge: ThemeValues.font(theme.holder.value, "titleLarge")
    readonly property font titleMedium: ThemeValues.font(theme.holder.value, "titleMedium")
    readonly property font titleSmall: ThemeValues.font(theme.holder.value, "titleSmall")
    readonly property font bodyLarge: ThemeValues.font(theme.holder.value, "bodyLarge")
    readonly property font bodyMedium: ThemeValues.font(theme.holder.value, "bodyMedium")
    readonly property font bodySmall: ThemeValues.font(theme.holder.value, "bodySmall")
    readonly property font labelLarge: ThemeValues.font(theme.holder.value, "labelLarge")
    readonly property font labelMedium: ThemeValues.font(theme.holder.value, "labelMedium")
    readonly property font labelSmall: ThemeValues.font(theme.holder.value, "labelSmall")
}
