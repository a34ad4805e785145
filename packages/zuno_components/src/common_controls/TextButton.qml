import QtQuick

// The application theme's text button: labelLarge in `textColor` (the primary colour unless a
// page gives its own), no background.
ThemedButton {
    id: button

    property color textColor: AppTheme.primary

    flat: true
    radius: AppTheme.textButtonRadius
    labelColor: button.textColor
    labelOpacity: button.enabled ? 1 : 0.38
}
