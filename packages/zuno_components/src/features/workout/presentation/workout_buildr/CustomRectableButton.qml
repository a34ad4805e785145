import QtQuick
import QtQuick.Templates as T
import Zuno.Controls

// An answer of a builder question: a white box bordered in the session colour when selected.
T.AbstractButton {
    id: button

    property real buttonWidth: 75
    property real buttonHeight: 75
    property bool selected: false

    signal tap

    implicitWidth: button.buttonWidth
    implicitHeight: button.buttonHeight
    // Checkable so the selected state reaches the accessibility interface; the state itself is
    // the answer's, so a click puts the binding back before it asks for the toggle.
    checkable: true
    checked: button.selected
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.pick()
    onClicked: button.pick()

    // A screen reader's press reaches a disabled button too: it does what a tap does there, nothing.
    function pick() {
        button.checked = Qt.binding(() => button.selected);
        if (button.enabled)
            button.tap();
    }

    background: Rectangle {
        radius: ColorTheme.kSmallBorderRadiusCircular
        color: "white"
        border.width: 2
        border.color: button.selected ? ColorTheme.session : "white"

        ZunoShadow {
            target: parent
            targetRadius: ColorTheme.kSmallBorderRadiusCircular
            kind: "container"
            z: -1
        }
    }

    contentItem: ZunoText {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        textStyle: TextTheme.bodyMedium
        weight: button.selected ? Font.Bold : TextTheme.bodyMedium.weight
        color: button.selected ? ColorTheme.zunoNavy : ColorTheme.zunoBlack
        text: button.text
        Accessible.ignored: true
    }
}
