pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Prescription
import Zuno.Video

// One exercise: its video's cached copy (CachedFileLookup), then the player; no exercise (a
// record that is not valid) shows the error screen. The relief flow embeds it with
// `hasCustomAction`: the end then emits customAction instead of showing the next exercise.
Item {
    id: screen

    property prescribedExerciseRecord prescribedExercise
    property bool hasCustomAction: false
    property int index: -1

    signal customAction

    CachedFileLookup {
        id: cached
        url: screen.prescribedExercise.exerciseVideo
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: screen.prescribedExercise.valid && cached.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: !screen.prescribedExercise.valid || cached.phase === PagePhase.Error
    }

    BoundLoader {
        active: screen.prescribedExercise.valid && cached.phase === PagePhase.Content
        PrescriptionContent {
            anchors.fill: parent
            prescribedExercise: screen.prescribedExercise
            file: cached.file
            hasCustomAction: screen.hasCustomAction
            index: screen.index
            onCustomAction: screen.customAction()
        }
    }
}
