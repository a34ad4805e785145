pragma Singleton
import QtQuick
import Zuno.Platform

// The application theme the controls draw with (colour scheme, app bar, the three button kinds),
// rebuilt from its holder; assembled in C++ (theme/app_theme.h). Button texts use the text
// theme's labelLarge, app bar titles its labelMedium.
QtObject {
    id: theme

    readonly property Holder holder: Holder {
        name: "viewAppThemeProvider"
    }
    // A new theme blends in over the theme's own animation time (200 ms, linear).
    readonly property ThemeTransition transition: ThemeTransition {
        target: theme.holder.hasValue ? theme.holder.value : ({})
        duration: theme.holder.hasValue ? ThemeValues.number(theme.holder.value, "themeAnimationDurationMs", 200) : 0
    }
    // Read through ThemeValues (typed, so compiled); until the holder reports, every value is its
    // fallback.
    readonly property var scheme: ThemeValues.entry(theme.transition.value, "colorScheme")
    readonly property var appBar: ThemeValues.entry(theme.transition.value, "appBar")
    readonly property var filled: ThemeValues.entry(theme.transition.value, "filledButton")
    readonly property var outlined: ThemeValues.entry(theme.transition.value, "outlinedButton")
    readonly property var textButton: ThemeValues.entry(theme.transition.value, "textButton")

    readonly property color scaffoldBackground: ThemeValues.color(theme.transition.value, "scaffoldBackgroundColor", "white")
    readonly property color primary: ThemeValues.color(theme.scheme, "primary", "transparent")
    readonly property color onPrimary: ThemeValues.color(theme.scheme, "onPrimary", "white")
    readonly property color secondary: ThemeValues.color(theme.scheme, "secondary", "transparent")
    readonly property color error: ThemeValues.color(theme.scheme, "error", "transparent")

    readonly property color appBarBackground: ThemeValues.color(theme.appBar, "backgroundColor", "transparent")
    readonly property color appBarForeground: ThemeValues.color(theme.appBar, "iconColor", "white")
    readonly property color appBarTitleColor: ThemeValues.color(ThemeValues.entry(theme.appBar, "titleStyle"), "color",
                                                                "white")

    // Filled (elevated) button; its colours are null when unset: the style's own then.
    readonly property real buttonWidth: ThemeValues.number(theme.filled, "width", 300)
    readonly property real buttonHeight: ThemeValues.number(theme.filled, "height", 50)
    readonly property real buttonRadius: ThemeValues.number(theme.filled, "radius", 50)
    readonly property int filledButtonElevation: ThemeValues.number(theme.filled, "elevation", 6)
    readonly property color filledButtonForeground: ThemeValues.color(theme.filled, "foregroundColor", "white")
    readonly property var filledButtonBackground: ThemeValues.entry(theme.filled, "backgroundColor")
    readonly property color filledButtonDisabledForeground: ThemeValues.color(theme.filled, "disabledForegroundColor", "white")
    readonly property var filledButtonDisabledBackground: ThemeValues.entry(theme.filled, "disabledBackgroundColor")

    readonly property real outlinedButtonRadius: ThemeValues.number(theme.outlined, "radius", 50)
    readonly property real outlinedButtonBorderWidth: ThemeValues.number(theme.outlined, "borderWidth", 1)
    readonly property color outlinedButtonBorder: ThemeValues.color(theme.outlined, "borderColor", "transparent")

    readonly property real textButtonRadius: ThemeValues.number(theme.textButton, "radius", 50)

    readonly property int themeAnimationDuration: ThemeValues.number(theme.transition.value, "themeAnimationDurationMs", 200)
}
