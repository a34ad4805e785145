import QtQuick
import Zuno.Controls

// One exercise tile: its 150 × 150 picture (or the empty-image placeholder) and, 12 below, its
// title. A tap opens the exercise.
RoundedContainer {
    id: tile

    property string title
    property string imageUrl

    width: 150
    height: content.implicitHeight + 12
    tappable: true
    accessibleName: tile.title

    Column {
        id: content
        width: parent.width
        spacing: 12

        Item {
            width: 150
            height: 150

            CachedImage {
                anchors.fill: parent
                imageUrl: tile.imageUrl
            }

            // Rounds the picture's corners without a shader: a ring in the tile's white whose
            // inner edge is the rounded box, cut to the picture.
            Item {
                anchors.fill: parent
                clip: true

                Rectangle {
                    readonly property real ring: 12
                    x: -ring
                    y: -ring
                    width: parent.width + 2 * ring
                    height: parent.height + 2 * ring
                    radius: ColorTheme.kMediumBorderRadiusCircular + ring
                    color: "transparent"
                    border.width: ring
                    border.color: "white"
                }
            }
        }

        ZunoText {
            width: parent.width - 16
            x: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: TextTheme.bodyMedium
            text: tile.title
            Accessible.ignored: true
        }
    }
}
