import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zuno.Controls

// What the three button kinds of the application theme share (FilledButton, TextButton,
// OutlinedButton): 300 × 50 (narrower when its place is), labelLarge as the style has it, the
// label centred and elided in `labelColor`, a box of `fill` with corners `radius` and an optional
// border, a Material elevation shadow, and a ripple clipped to the corners. A Button, so a tap and
// a screen reader's press action both emit `clicked`.
Button {
    id: button

    property color labelColor: AppTheme.primary
    property real labelOpacity: 1
    property real radius: 0
    property color fill: "transparent"
    property real borderWidth: 0
    property color borderColor: "transparent"
    property int elevation: 0
    property color rippleColor: button.Material.rippleColor
    // The box's corners; the box fills the button (no insets). Read by the shadow, the ring and
    // the ripple from here, as Rectangle's radius may be shadowed.
    readonly property real cornerRadius: Math.min(button.radius, button.height / 2)

    implicitWidth: AppTheme.buttonWidth
    implicitHeight: AppTheme.buttonHeight
    // Named by its label for a screen reader also when the button was made before the reader
    // switched accessibility on.
    Accessible.name: button.text
    // A screen reader's activation is a tap (the toolkit's buttons do nothing on it by themselves).
    Accessible.onPressAction: ViewActions.activate(button)
    // Return does what a tap does; Space is the toolkit's own.
    Keys.onReturnPressed: ViewActions.activate(button)
    Keys.onEnterPressed: ViewActions.activate(button)
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    // The style as it is: the Material style would capitalise button texts.
    font.family: TextTheme.labelLarge.family
    font.pixelSize: TextTheme.labelLarge.pixelSize
    font.weight: TextTheme.labelLarge.weight
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.labelColor
        opacity: button.labelOpacity
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: AppTheme.buttonWidth
        implicitHeight: AppTheme.buttonHeight
        radius: button.cornerRadius
        color: button.fill
        border.width: button.borderWidth
        border.color: button.borderColor

        ZunoShadow {
            target: parent
            targetRadius: button.cornerRadius
            kind: ({
                    "elevation": button.elevation
                })
            z: -1
        }

        FocusRing {
            control: button
            targetRadius: button.cornerRadius
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: button.cornerRadius
            pressed: button.pressed
            anchor: button
            active: button.enabled && (button.down || button.visualFocus)
            color: button.rippleColor
        }
    }
}
