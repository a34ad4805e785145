import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zuno

// The application theme's text button: 300 × 50 (narrower when its place is), labelLarge in
// `textColor` (the primary colour unless a page gives its own), no background.
Button {
    id: button

    property color textColor: AppTheme.primary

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
        color: button.textColor
        opacity: button.enabled ? 1 : 0.38
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: AppTheme.buttonWidth
        implicitHeight: AppTheme.buttonHeight

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: Math.min(AppTheme.textButtonRadius, height / 2)
            pressed: button.pressed
            anchor: button
            active: button.enabled && (button.down || button.visualFocus)
            color: button.Material.rippleColor
        }
    }
}
