pragma ComponentBehavior: Bound
import QtQuick
import Zuno
import Zuno.Platform

// A clip played from its cached copy, or streamed while the copy downloads.
Item {
    id: view

    objectName: "cachedVideoPlayer"

    property string url

    implicitWidth: 300
    implicitHeight: content.implicitHeight

    Holder {
        id: cached
        name: "cachedFileProvider"
        argument: view.url
    }

    Loader {
        id: content
        width: view.width
        height: view.height
        sourceComponent: cached.hasError ? failed : cached.hasValue && !cached.loading ? playing : waiting
    }

    Component {
        id: waiting
        VideoLoading {}
    }
    Component {
        id: failed
        ZunoText {
            text: "Oops, something unexpected happened"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Component {
        id: playing
        ZunoVideoPlayer {
            url: view.url
            file: cached.value
        }
    }
}
