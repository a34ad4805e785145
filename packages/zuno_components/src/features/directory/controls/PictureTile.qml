import QtQuick
import Zuno.Controls

// A picture tile of the directory: a white card 260 × 220 with the small radius and the card
// shadow, the picture 200 wide in its middle; the card turns the `highlight` colour while
// pressed. The picture sits inset in the card and its corners are transparent, so clipping it
// to the card's radius would change nothing visible: it is drawn as it is.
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
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.tap()
    Keys.onReturnPressed: tile.tap()
    Keys.onEnterPressed: tile.tap()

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
        // Decoded at the size it is shown, in device pixels: no mipmaps needed to shrink it.
        sourceSize.width: picture.width * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    FocusRing {
        control: tile
        targetRadius: card.radius
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: tile.tap()
    }
}
