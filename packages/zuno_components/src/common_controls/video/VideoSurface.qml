import QtQuick
import QtMultimedia
import Zuno

// Shows a controller's video at the clip's own aspect ratio, as wide as it is given. The clip
// plays only while the page that holds it is seen (no other page covers it).
Item {
    id: surface

    property VideoController controller: null

    implicitWidth: 300
    implicitHeight: surface.width / Math.max(0.01, surface.controller ? surface.controller.aspectRatio : 16 / 9)

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    PageVisibility {
        id: seen
        item: surface
    }

    // The one place where a video learns whether its page is seen.
    Binding {
        target: surface.controller
        property: "pageShown"
        value: seen.shown
        when: surface.controller !== null
    }

    onControllerChanged: if (surface.controller) surface.controller.videoOutput = output
    Component.onCompleted: if (surface.controller) surface.controller.videoOutput = output
    Component.onDestruction: {
        if (surface.controller && surface.controller.videoOutput === output)
            surface.controller.videoOutput = null
    }
}
