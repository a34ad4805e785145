import QtQuick
import Zuno.Controls

// One body segment (a row of HealthScorePageController.flags): its label and, at the right, its
// status square (white shadow above, grey shadow below), on zunoBeige when `beige`.
RoundedContainer {
    id: tile

    required property string label
    required property bool beige
    required property color flagColor
    // What the square's colour means, for a screen reader ("Neck status: good").
    required property string flagName

    implicitHeight: Math.max(name.implicitHeight, 26) + 2 * 16
    borderRadius: ColorTheme.kSmallBorderRadiusCircular
    color: tile.beige ? ColorTheme.zunoBeige : "white"

    ZunoText {
        id: name
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32 - 26 - 8
        textStyle: TextTheme.bodyLarge
        color: ColorTheme.zunoNavy
        wrapMode: Text.WordWrap
        text: tile.label
    }

    Item {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26

        ZunoShadow {
            target: square
            targetRadius: 5
            kind: ({
                    "color": "#FFFFFFFF",
                    "x": 0,
                    "y": -4,
                    "blur": 4
                })
        }

        ZunoShadow {
            target: square
            targetRadius: 5
            kind: ({
                    "color": "#FFBDBDBD",
                    "x": 0,
                    "y": 4,
                    "blur": 4
                })
        }

        Rectangle {
            id: square
            objectName: "flagSquare"
            anchors.fill: parent
            radius: 5
            color: tile.flagColor
            Accessible.role: Accessible.Graphic
            Accessible.name: tile.flagName
        }
    }
}
