import QtQuick
import Zuno.Platform

// Where the keyboard focus is: a ring in the theme's primary colour just outside the control
// (its parent), shown while `control` has the focus and the user works with the keyboard.
Rectangle {
    required property Item control
    property real targetRadius: 0

    anchors.fill: parent
    anchors.margins: -4
    radius: targetRadius + 4
    color: "transparent"
    border.width: 3
    border.color: AppTheme.primary
    visible: control.activeFocus && KeyboardFocus.visible
}
