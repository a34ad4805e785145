import QtQuick
import QtQuick.Controls.Material

// The application theme's filled button: the theme's corner radius, labelLarge in white on
// ctaButtonActivated (the primary colour when unset), elevation 6, or 0 with hideDropShadow.
// `backgroundColor` gives a page's own colour.
ThemedButton {
    id: button

    property var backgroundColor: null

    highlighted: true
    fill: !button.enabled
        ? ColorTheme.orElse(AppTheme.filledButtonDisabledBackground, "#1F000000")
        : ColorTheme.orElse(button.backgroundColor, ColorTheme.orElse(AppTheme.filledButtonBackground, AppTheme.primary))
    radius: AppTheme.buttonRadius
    elevation: button.enabled ? AppTheme.filledButtonElevation : 0
    labelColor: button.enabled ? AppTheme.filledButtonForeground : AppTheme.filledButtonDisabledForeground
    rippleColor: Material.highlightedRippleColor
}
