pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// The exercise screen's outer layer: it looks up the video's cached copy first. Meanwhile a blank
// page, the error page when the lookup fails; the exercise itself (and with it its count-down)
// is made once the lookup has an answer, so no count-down runs, and moves the session on, unseen.
Item {
    id: outer

    required property int serial

    ExerciseVideoLookup {
        id: lookup
        serial: outer.serial
    }

    BoundLoader {
        active: lookup.phase === PagePhase.Content

        WorkoutSessionShowExerciseScreenContent {
            width: outer.width
            height: outer.height
            serial: outer.serial
            file: lookup.file
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: lookup.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: lookup.phase === PagePhase.Error
    }
}
