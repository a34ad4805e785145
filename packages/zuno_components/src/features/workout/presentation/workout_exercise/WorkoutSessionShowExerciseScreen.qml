import QtQuick
import Zuno
import Zuno.Platform

// The exercise screen's outer layer: it looks up the video's cached copy first. Meanwhile a blank
// page, the error page when the lookup fails; the exercise itself (and with it its count-down)
// is made once the lookup has an answer, so no count-down runs, and moves the session on, unseen.
Item {
    id: outer

    required property var screen
    required property Holder actions
    readonly property Holder cachedVideo: Holder {
        name: "cachedFileProvider"
        argument: outer.screen.videoUrl
    }
    readonly property bool lookedUp: outer.cachedVideo.hasValue && !outer.cachedVideo.loading
                                     && !outer.cachedVideo.hasError

    onLookedUpChanged: content.make()

    Loader {
        id: content
        anchors.fill: parent
        // Made once: a later change of the lookup leaves the running exercise as it is.
        function make() {
            if (outer.lookedUp && content.status === Loader.Null)
                content.setSource("WorkoutSessionShowExerciseScreenContent.qml", {
                    "screen": outer.screen,
                    "actions": outer.actions,
                    "file": outer.cachedVideo.value
                });
        }
        Component.onCompleted: content.make()
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: content.status === Loader.Null && !outer.cachedVideo.hasError
    }

    ErrorScreen {
        anchors.fill: parent
        visible: outer.cachedVideo.hasError
    }
}
