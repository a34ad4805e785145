import QtQuick
import Zuno.Controls

// One tile: the picture, the title over up to two lines of description, and the completed mark
// (or its empty place). The whole tile is one button named by its title.
RoundedContainer {
    id: tile

    property string title
    property string description
    property string imageUrl
    property bool isComplete

    color: ColorTheme.orElse(ColorTheme.assessmentsItemsBackground, ColorTheme.zunoBeige)
    borderRadius: ColorTheme.kMediumBorderRadiusCircular
    tappable: true
    accessibleName: tile.title
    accessibleDescription: tile.isComplete ? qsTr("Completed") : ""
    Accessible.checkable: true
    Accessible.checked: tile.isComplete

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    // The middle of the surface again, without corners: an opaque box without a radius is drawn
    // in the scene graph's opaque pass, which hides from the rasteriser whatever lies under it
    // (the shadow, the rounded surface, the page's sheet). Same colour, so it shows nothing new;
    // a translucent surface goes without it.
    Rectangle {
        x: tile.borderRadius
        y: 1
        width: tile.width - 2 * tile.borderRadius
        height: tile.height - 2
        color: tile.color
        visible: tile.color.a === 1
    }

    Rectangle {
        id: picture
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 82
        height: 82
        radius: ColorTheme.kSmallBorderRadiusCircular
        color: "white"
        // The picture fits inside by itself; only the empty-picture placeholder can spill over.
        // A clip on every tile would split the list's drawing into a batch per tile.
        clip: tile.imageUrl === ""

        CachedImage {
            anchors.fill: parent
            anchors.margins: 2
            imageUrl: tile.imageUrl
            fit: Image.PreserveAspectFit
        }
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: mark.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        ZunoText {
            width: parent.width
            textStyle: TextTheme.titleSmall
            color: ColorTheme.zunoBlack
            maximumLineCount: 1
            elide: Text.ElideRight
            text: tile.title
        }

        ZunoText {
            width: parent.width
            textStyle: TextTheme.bodyMedium
            color: ColorTheme.zunoGrey
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            text: tile.description
        }
    }

    Item {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25

        // Made only for a completed tile: most tiles of a long list are not.
        Loader {
            anchors.fill: parent
            active: tile.isComplete
            sourceComponent: IconStatus {
                size: 25
            }
        }
    }
}
