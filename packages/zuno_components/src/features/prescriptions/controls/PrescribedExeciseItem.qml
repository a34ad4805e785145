import QtQuick
import Zuno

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
                id: picture
                anchors.fill: parent
                imageUrl: tile.imageUrl
                layer.enabled: false
                clip: true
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
