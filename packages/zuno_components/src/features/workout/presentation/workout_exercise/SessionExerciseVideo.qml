import QtQuick
import Zuno

// The exercise's video in a rounded square. Until the cached video views are on main, the
// empty-video placeholder stands in for it.
Item {
    id: video

    property string url

    EmptyVideo {
        anchors.fill: parent
    }
}
