import QtQuick
import Zuno.Platform
import Zuno.Video

// Shows a controller's video at the clip's own aspect ratio, as wide as it is given. The clip
// plays only while the page that holds it is seen (no other page covers it).
Item {
    id: surface

    property VideoController controller: null

    // Attached to the surface itself: the route of the page that holds it.
    readonly property bool pageSeen: NavigatorRoute.index < 0 || NavigatorRoute.pageVisible

    implicitWidth: 300
    implicitHeight: surface.width / Math.max(0.01, surface.controller ? surface.controller.aspectRatio : 16 / 9)

    // The module's own video item (not Qt's VideoOutput, whose sink element is made again, and
    // left behind in READY, whenever it changes window or render state).
    VideoFrameItem {
        id: output
        objectName: "videoFrame"
        anchors.fill: parent
    }

    // The one place where a video learns whether its page is seen: on top or under a dialog or
    // sheet, not under another page, not leaving. Outside a navigator's route it counts as seen.
    // (The application's foreground is the controller's own business.)
    Binding {
        target: surface.controller
        property: "pageShown"
        value: surface.pageSeen
        when: surface.controller !== null
    }

    onControllerChanged: if (surface.controller) surface.controller.videoOutput = output
    Component.onCompleted: if (surface.controller) surface.controller.videoOutput = output
    Component.onDestruction: {
        if (surface.controller && surface.controller.videoOutput === output)
            surface.controller.videoOutput = null
    }
}
