import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zuno

// The application theme's filled button: 300 × 50 (narrower when its place is), the theme's
// corner radius, labelLarge in white on ctaButtonActivated (the primary colour when unset),
// elevation 6, or 0 with hideDropShadow. `backgroundColor` gives a page's own colour.
Button {
    id: button

    property var backgroundColor: null
    readonly property color fill: !button.enabled
        ? ColorTheme.orElse(AppTheme.filledButtonDisabledBackground, "#1F000000")
        : ColorTheme.orElse(button.backgroundColor, ColorTheme.orElse(AppTheme.filledButtonBackground, AppTheme.primary))

    implicitWidth: AppTheme.buttonWidth
    implicitHeight: AppTheme.buttonHeight
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    highlighted: true
    // The style as it is: the Material style would capitalise button texts.
    font.family: TextTheme.labelLarge.family
    font.pixelSize: TextTheme.labelLarge.pixelSize
    font.weight: TextTheme.labelLarge.weight
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.enabled ? AppTheme.filledButtonForeground : AppTheme.filledButtonDisabledForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: AppTheme.buttonWidth
        implicitHeight: AppTheme.buttonHeight
        radius: Math.min(AppTheme.buttonRadius, height / 2)
        color: button.fill

        ZunoShadow {
            target: parent
            targetRadius: parent.radius
            kind: ({
                    "elevation": button.enabled ? AppTheme.filledButtonElevation : 0
                })
            z: -1
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: parent.radius
            pressed: button.pressed
            anchor: button
            active: button.enabled && (button.down || button.visualFocus)
            color: button.Material.highlightedRippleColor
        }
    }
}
