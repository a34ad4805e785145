pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The page of the route "prescription": the exercise by id (getPrescribedExerciseProvider), then
// its player at the page's position.
Item {
    id: page

    // The position in the flattened list; -1: none.
    property int index: -1
    property double prescribedExerciseId

    Holder {
        id: exercise
        name: "getPrescribedExerciseProvider"
        argument: page.prescribedExerciseId
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: exercise.loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: exercise.hasError
    }

    BoundLoader {
        active: exercise.hasValue && !exercise.hasError && !exercise.loading
        PrescriptionScreen {
            anchors.fill: parent
            prescribedExercise: exercise.value
            index: page.index
        }
    }
}
