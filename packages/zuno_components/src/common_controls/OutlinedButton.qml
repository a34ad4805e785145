import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zuno

// The application theme's outlined button: 300 × 50 (narrower when its place is), a border of
// width 1 in the primary colour inside the theme's corner radius.
Button {
    id: button

    implicitWidth: AppTheme.buttonWidth
    implicitHeight: AppTheme.buttonHeight
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    flat: true
    // The style as it is: the Material style would capitalise button texts.
    font.family: TextTheme.labelLarge.family
    font.pixelSize: TextTheme.labelLarge.pixelSize
    font.weight: TextTheme.labelLarge.weight
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: button.text
        font: button.font
        color: AppTheme.primary
        opacity: button.enabled ? 1 : 0.38
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: AppTheme.buttonWidth
        implicitHeight: AppTheme.buttonHeight
        radius: Math.min(AppTheme.outlinedButtonRadius, height / 2)
        color: "transparent"
        border.width: AppTheme.outlinedButtonBorderWidth
        border.color: AppTheme.outlinedButtonBorder

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: parent.radius
            pressed: button.pressed
            anchor: button
            active: button.enabled && (button.down || button.visualFocus)
            color: button.Material.rippleColor
        }
    }
}
