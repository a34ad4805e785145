import QtQuick
import Zuno.Controls

// A switch of the audio settings: `title` over `subtitle` on the left, and on the right a round
// check box on a white circle, filled with successState while `value`. A tap anywhere on the row
// calls `changed`; the row is the check box a screen reader sees, named by its title.
Item {
    id: tile

    property string title
    property string subtitle
    property color color: ColorTheme.zunoNavy
    property bool value: false

    signal changed(bool value)

    implicitWidth: 300
    implicitHeight: Math.max(texts.implicitHeight, 48)
    Accessible.role: Accessible.CheckBox
    Accessible.name: tile.title
    Accessible.description: tile.subtitle
    Accessible.checkable: true
    Accessible.checked: tile.value
    Accessible.onPressAction: tile.flip()
    Accessible.onToggleAction: tile.flip()
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.flip()
    Keys.onReturnPressed: tile.flip()
    Keys.onEnterPressed: tile.flip()

    // A screen reader's press reaches a disabled tile too (a sheet as it leaves): it does what a
    // tap does there, nothing.
    function flip() {
        if (tile.enabled)
            tile.changed(!tile.value);
    }

    MouseArea {
        anchors.fill: parent
        onClicked: tile.flip()
    }

    FocusRing {
        control: tile
        targetRadius: 10
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: circle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        ZunoText {
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: TextTheme.headlineSmall
            color: tile.color
            text: tile.title
            Accessible.ignored: true
        }

        ZunoText {
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodySmall
            text: tile.subtitle
            Accessible.ignored: true
        }
    }

    // The box is 25 across drawn 1.4 times (35), on a white circle with the button shadow.
    Rectangle {
        id: circle
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: width / 2
        color: "white"

        ZunoShadow {
            target: circle
            targetRadius: circle.radius
            kind: "button"
            z: -1
        }

        Rectangle {
            anchors.centerIn: parent
            width: 25 * 1.4
            height: 25 * 1.4
            radius: 20
            color: tile.value ? ColorTheme.successState : "transparent"
            border.width: 2
            border.color: tile.color

            CheckMark {
                anchors.centerIn: parent
                visible: tile.value
                side: 20
            }
        }
    }
}
