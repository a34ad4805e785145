import QtQuick
import Zuno.Controls

// The module's exit button for app bars: a white cross 20 × 20 with 16 of space at its end.
// Plain Qt Quick rather than a control template: the directory shows it in its first frame,
// which so waits for none of the controls' modules.
Item {
    id: button

    readonly property string text: qsTr("Close")

    signal clicked

    implicitWidth: 12 + 20 + 16
    implicitHeight: 12 + 20 + 12
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.focusable: true
    Accessible.onPressAction: ViewActions.activate(button)
    // Return, Enter and Space do what a tap does.
    Keys.onReturnPressed: ViewActions.activate(button)
    Keys.onEnterPressed: ViewActions.activate(button)
    Keys.onSpacePressed: event => {
        if (!event.isAutoRepeat)
            ViewActions.activate(button);
    }

    FocusRing {
        control: button
        targetRadius: height / 2
    }

    TintedIcon {
        x: 12
        y: 12
        width: button.width - 28
        height: button.height - 24
        source: "assets/icon_close.svg"
        color: "white"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }

    onClicked: ModuleActions.exitSDK()
}
