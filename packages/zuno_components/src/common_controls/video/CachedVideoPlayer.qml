import QtQuick
import Zuno
import Zuno.Platform

// A clip played from its cached copy, or streamed while the copy downloads.
Item {
    id: view

    objectName: "cachedVideoPlayer"

    property string url
    readonly property bool ready: cached.hasValue && !cached.loading && !cached.hasError

    implicitWidth: 300
    implicitHeight: view.ready ? content.implicitHeight : cached.hasError ? failed.implicitHeight
                                                                               : waiting.implicitHeight

    Holder {
        id: cached
        name: "cachedFileProvider"
        argument: view.url
    }

    VideoLoading {
        id: waiting
        width: view.width
        visible: !view.ready && !cached.hasError
    }

    ZunoText {
        id: failed
        width: view.width
        visible: cached.hasError
        text: qsTr("Oops, something unexpected happened")
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    // The player is made once the lookup has answered, with its answer (a record or none).
    Loader {
        id: content
        width: view.width
        height: view.height
    }

    function showPlayer() {
        if (view.ready)
            content.setSource("ZunoVideoPlayer.qml", { url: view.url, file: cached.value })
        else
            content.source = ""
    }
    onReadyChanged: view.showPlayer()
    Component.onCompleted: view.showPlayer()
}
