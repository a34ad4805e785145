pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// One exercise: its video's cached copy (cachedFileProvider), then the player. The relief flow
// embeds it with a `customAction` of its own, called at the end instead of the next exercise.
Item {
    id: screen

    property var prescribedExercise: ({})
    // A function without arguments, or null.
    property var customAction: null
    property int index: -1

    Holder {
        id: cached
        name: "cachedFileProvider"
        argument: screen.prescribedExercise.exerciseVideo ?? ""
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: cached.loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: cached.hasError
    }

    BoundLoader {
        active: cached.hasValue && !cached.hasError && !cached.loading
        PrescriptionContent {
            anchors.fill: parent
            prescribedExercise: screen.prescribedExercise
            file: cached.value
            customAction: screen.customAction
            index: screen.index
        }
    }
}
