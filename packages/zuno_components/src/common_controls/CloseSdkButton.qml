import QtQuick
import QtQuick.Templates as T
import Zuno.Controls

// The module's exit button for app bars: a white cross 20 × 20 with 16 of space at its end.
T.AbstractButton {
    id: button

    text: qsTr("Close")
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: ViewActions.activate(button)
    // Return does what a tap does; Space is the toolkit's own.
    Keys.onReturnPressed: ViewActions.activate(button)
    Keys.onEnterPressed: ViewActions.activate(button)
    leftPadding: 12
    topPadding: 12
    bottomPadding: 12
    rightPadding: 16
    implicitWidth: leftPadding + 20 + rightPadding
    implicitHeight: topPadding + 20 + bottomPadding

    background: Item {
        FocusRing {
            control: button
            targetRadius: height / 2
        }
    }

    contentItem: TintedIcon {
        source: "assets/icon_close.svg"
        color: "white"
    }

    onClicked: ModuleActions.exitSDK()
}
