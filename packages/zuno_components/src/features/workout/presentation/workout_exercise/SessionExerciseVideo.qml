import QtQuick
import Zuno.Video

// The exercise screen's own video, over the cached copy when there is one, looping, with sound.
// It plays and pauses as the exercise asks (`playing`), goes back to its start at each restart,
// and says when it is ready.
Item {
    id: video

    property string url
    property var file: null
    property bool playing: false
    property int restarts: 0

    signal ready

    VideoController {
        id: controller
        url: video.url
        cachedFile: video.file
        looping: true
        onInitializedChanged: if (controller.initialized)
            video.ready()
    }

    VideoSurface {
        anchors.centerIn: parent
        width: Math.min(video.width, video.height * Math.max(0.01, controller.aspectRatio))
        height: width / Math.max(0.01, controller.aspectRatio)
        controller: controller
        visible: controller.initialized
    }

    onPlayingChanged: video.playing ? controller.play() : controller.pause()
    onRestartsChanged: controller.seekTo(0)
    Component.onCompleted: {
        controller.initialize();
        if (video.playing)
            controller.play();
    }
    Component.onDestruction: controller.dispose()
}
