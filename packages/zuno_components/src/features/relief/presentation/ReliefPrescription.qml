pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The exercise step: the exercise player with the flow's action in place of the next exercise;
// when the count-down ends, or the user presses forward, the flow moves on. No preview, no
// previous exercise.
Item {
    id: step

    // Doubles: the ids are 64-bit.
    property double reliefId
    property double prescribedExerciseId

    signal finished

    Holder {
        id: exercise
        name: "getPrescribedExerciseProvider"
        argument: step.prescribedExerciseId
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
            customAction: function () {
                step.finished();
            }
        }
    }
}
