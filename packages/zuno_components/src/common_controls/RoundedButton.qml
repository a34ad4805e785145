import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zuno.Controls

// A round white icon button: `size` across, the icon inset by `padding` and tinted `iconColor`,
// over the button shadow unless `hideShadow`; a circular ripple on touch. A screen reader names
// it by `text`, what it does ("Close", "Back", "Info").
T.AbstractButton {
    id: button

    property url iconSource
    property color iconColor: ColorTheme.iconsColor
    property bool hideShadow: ColorTheme.hideDropShadow
    property real size: 35

    implicitWidth: button.size
    implicitHeight: button.size
    padding: 8
    display: T.AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    // A screen reader's activation is a tap (the toolkit's buttons do nothing on it by themselves).
    Accessible.onPressAction: ViewActions.activate(button)
    // Return does what a tap does; Space is the toolkit's own.
    Keys.onReturnPressed: ViewActions.activate(button)
    Keys.onEnterPressed: ViewActions.activate(button)

    background: Rectangle {
        radius: width / 2
        color: "white"

        ZunoShadow {
            target: parent
            // The face's radius, read as its width: Rectangle's radius may be shadowed.
            targetRadius: parent.width / 2
            kind: "button"
            hidden: button.hideShadow
            z: -1
        }

        FocusRing {
            control: button
            targetRadius: parent.width / 2
        }

        Ripple {
            anchors.fill: parent
            clipRadius: width / 2
            pressed: button.pressed
            anchor: button
            active: button.down || button.visualFocus
            color: Material.rippleColor
        }
    }

    contentItem: TintedIcon {
        source: button.iconSource
        color: button.iconColor
    }
}
