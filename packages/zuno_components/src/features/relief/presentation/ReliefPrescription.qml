pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Prescription
import Zuno.Relief

// The exercise step: the exercise player with the flow's action in place of the next exercise;
// when the count-down ends, or the user presses forward, the flow moves on. No preview, no
// previous exercise.
Item {
    id: step

    required property ReliefFlow flow

    PrescriptionLoading {
        anchors.fill: parent
        visible: step.flow.content === ReliefFlow.ContentLoading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: step.flow.content === ReliefFlow.ContentFailed
    }

    BoundLoader {
        active: step.flow.content === ReliefFlow.ContentReady
        PrescriptionScreen {
            anchors.fill: parent
            prescribedExercise: step.flow.prescribedExercise
            hasCustomAction: true
            onCustomAction: step.flow.exerciseFinished()
        }
    }
}
