import QtQuick
import Zuno

// An assessment's demonstration video in its box; the empty-video picture when it has none.
Item {
    id: video

    property string url

    implicitWidth: 300
    implicitHeight: 300

    EmptyVideo {
        anchors.fill: parent
    }
}
