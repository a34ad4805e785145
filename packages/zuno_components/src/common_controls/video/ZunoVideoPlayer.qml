import QtQuick
import Zuno.Controls
import Zuno.Video

// A clip with its own controller, from the cached file when there is one, else streamed from
// `url`: looping, with sound. The loading placeholder shows until the clip can play, EmptyVideo
// when it cannot be played.
Item {
    id: player

    objectName: "zunoVideoPlayer"

    property string url
    // The cached file record of `url`, or null.
    property var file: null
    readonly property alias controller: controller

    implicitWidth: 300
    implicitHeight: controller.initialized ? surface.implicitHeight : loading.implicitHeight

    VideoController {
        id: controller
        url: player.url
        cachedFile: player.file
        looping: true
    }

    VideoLoading {
        id: loading
        width: player.width
        visible: !controller.initialized && !controller.hasError
    }

    EmptyVideo {
        anchors.fill: parent
        visible: controller.hasError
    }

    VideoSurface {
        id: surface
        width: player.width
        height: player.height
        controller: controller
        visible: controller.initialized
    }

    // Playback begins once initialisation completes.
    Component.onCompleted: {
        controller.initialize()
        controller.play()
    }
    Component.onDestruction: controller.dispose()
}
