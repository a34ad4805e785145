import QtQuick
import QtQuick.Controls
import Zuno.Controls
import Zuno.Platform
import Zuno.Video

// A muted, looping clip in a centred box 375 high; EmptyVideo when it cannot be played.
Item {
    id: widget

    objectName: "cachedVideoPlayerWidget"

    property string url
    readonly property VideoController controller: player.controller

    implicitWidth: 375
    implicitHeight: 375

    VideoWidgetController {
        id: player
        url: widget.url
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: visible
        visible: player.phase !== PagePhase.Error && !(widget.controller && widget.controller.initialized)
        Accessible.name: qsTr("Loading")
    }

    EmptyVideo {
        anchors.fill: parent
        anchors.margins: 16
        visible: player.phase === PagePhase.Error
    }

    VideoSurface {
        anchors.centerIn: parent
        width: Math.min(widget.width, widget.height * (widget.controller ? widget.controller.aspectRatio : 1))
        height: width / Math.max(0.01, widget.controller ? widget.controller.aspectRatio : 1)
        controller: widget.controller
        visible: widget.controller !== null && widget.controller.initialized
    }
}
