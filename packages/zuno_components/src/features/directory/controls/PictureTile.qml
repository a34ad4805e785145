import QtQuick
import Qt5Compat.GraphicalEffects
import Zuno

// A picture tile of the directory: a white card 260 × 220 with the small radius and the card
// shadow, the picture 200 wide in its middle, clipped to the same radius; the card turns the
// `highlight` colour while pressed.
Item {
    id: tile

    property url thumbnail
    property color highlight
    property string accessibleName

    signal tap

    implicitWidth: 260
    implicitHeight: 220
    Accessible.role: Accessible.Button
    Accessible.name: tile.accessibleName
    Accessible.onPressAction: tile.tap()

    ZunoShadow {
        target: card
        targetRadius: card.radius
        kind: "card"
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: ColorTheme.kSmallBorderRadiusCircular
        color: touch.pressed ? tile.highlight : "white"

        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }
    }

    Image {
        id: picture
        anchors.centerIn: parent
        width: 200
        height: width * implicitHeight / Math.max(1, implicitWidth)
        source: tile.thumbnail
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: false
    }

    Rectangle {
        id: corners
        anchors.fill: picture
        radius: ColorTheme.kSmallBorderRadiusCircular
        visible: false
    }

    OpacityMask {
        anchors.fill: picture
        source: picture
        maskSource: corners
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: tile.tap()
    }
}
