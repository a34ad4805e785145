import QtQuick

// The application theme's outlined button: a border of width 1 in the primary colour inside the
// theme's corner radius, labelLarge in the primary colour.
ThemedButton {
    id: button

    flat: true
    radius: AppTheme.outlinedButtonRadius
    borderWidth: AppTheme.outlinedButtonBorderWidth
    borderColor: AppTheme.outlinedButtonBorder
    labelColor: AppTheme.primary
    labelOpacity: button.enabled ? 1 : 0.38
}
