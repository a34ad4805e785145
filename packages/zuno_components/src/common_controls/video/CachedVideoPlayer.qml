pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Video

// A clip played from its cached copy, or streamed while the copy downloads.
Item {
    id: view

    objectName: "cachedVideoPlayer"

    property string url

    implicitWidth: 300
    implicitHeight: cached.phase === PagePhase.Content ? (player.count > 0 ? player.itemAt(0).implicitHeight : 0)
                                                       : cached.phase === PagePhase.Error ? failed.implicitHeight
                                                                                          : waiting.implicitHeight

    CachedFileLookup {
        id: cached
        url: view.url
    }

    VideoLoading {
        id: waiting
        width: view.width
        visible: cached.phase === PagePhase.Loading
    }

    ZunoText {
        id: failed
        width: view.width
        visible: cached.phase === PagePhase.Error
        text: qsTr("Oops, something unexpected happened")
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    // The player is made once the lookup has answered, with its answer (a record or none).
    BoundLoader {
        id: player
        active: cached.phase === PagePhase.Content
        ZunoVideoPlayer {
            width: view.width
            height: view.height
            url: view.url
            file: cached.file
        }
    }
}
