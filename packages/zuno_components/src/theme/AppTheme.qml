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
        duration: theme.holder.hasValue ? (theme.holder.value.themeAnimationDurationMs ?? 200) : 0
    }
    // Empty only while the singleton is being created, before its holder reports.
    readonly property var values: theme.transition.value ?? ({})
    readonly property var scheme: theme.values.colorScheme ?? ({})
    readonly property var appBar: theme.values.appBar ?? ({})
    readonly property var filled: theme.values.filledButton ?? ({})
    readonly property var outlined: theme.values.outlinedButton ?? ({})
    readonly property var textButton: theme.values.textButton ?? ({})

    readonly property color scaffoldBackground: theme.values.scaffoldBackgroundColor ?? "white"
    readonly property color primary: theme.scheme.primary ?? "transparent"
    readonly property color onPrimary: theme.scheme.onPrimary ?? "white"
    readonly property color secondary: theme.scheme.secondary ?? "transparent"
    readonly property color error: theme.scheme.error ?? "transparent"

    readonly property color appBarBackground: theme.appBar.backgroundColor ?? "transparent"
    readonly property color appBarForeground: theme.appBar.iconColor ?? "white"
    readonly property color appBarTitleColor: theme.appBar.titleStyle?.color ?? "white"

    // Filled (elevated) button; its colours are null when unset: the style's own then.
    readonly property real buttonWidth: theme.filled.width ?? 300
    readonly property real buttonHeight: theme.filled.height ?? 50
    readonly property real buttonRadius: theme.filled.radius ?? 50
    readonly property int filledButtonElevation: theme.filled.elevation ?? 6
    readonly property color filledButtonForeground: theme.filled.foregroundColor ?? "white"
    readonly property var filledButtonBackground: theme.filled.backgroundColor ?? null
    readonly property color filledButtonDisabledForeground: theme.filled.disabledForegroundColor ?? "white"
    readonly property var filledButtonDisabledBackground: theme.filled.disabledBackgroundColor ?? null

    readonly property real outlinedButtonRadius: theme.outlined.radius ?? 50
    readonly property real outlinedButtonBorderWidth: theme.outlined.borderWidth ?? 1
    readonly property color outlinedButtonBorder: theme.outlined.borderColor ?? "transparent"

    readonly property real textButtonRadius: theme.textButton.radius ?? 50

    readonly property int themeAnimationDuration: theme.values.themeAnimationDurationMs ?? 200
}
