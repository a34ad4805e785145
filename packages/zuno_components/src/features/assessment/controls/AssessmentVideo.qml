pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Video

// An assessment's demonstration video in its box, from the download cache; the empty-video
// picture when the assessment has none.
Item {
    id: video

    property string url

    implicitWidth: 300
    implicitHeight: 300

    EmptyVideo {
        anchors.fill: parent
        visible: video.url === ""
    }

    BoundLoader {
        active: video.url !== ""
        CachedVideoPlayer {
            anchors.fill: parent
            url: video.url
        }
    }
}
