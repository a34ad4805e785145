pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Video

// One exercise: its video's cached copy (CachedFileLookup), then the player. The relief flow
// embeds it with a `customAction` of its own, called at the end instead of the next exercise.
Item {
    id: screen

    property var prescribedExercise: ({})
    // A function without arguments, or null.
    property var customAction: null
    property int index: -1

    CachedFileLookup {
        id: cached
        url: screen.prescribedExercise.exerciseVideo ?? ""
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: cached.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: cached.phase === PagePhase.Error
    }

    BoundLoader {
        active: cached.phase === PagePhase.Content
        PrescriptionContent {
            anchors.fill: parent
            prescribedExercise: screen.prescribedExercise
            file: cached.file
            customAction: screen.customAction
            index: screen.index
        }
    }
}
