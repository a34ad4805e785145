import QtQuick
import Zuno

// The exercise step: the exercise player, whose end (count-down over or forward) moves the flow on.
Rectangle {
    id: step

    property double reliefId
    property double prescribedExerciseId

    signal finished

    color: "white"

    ZunoText {
        anchors.centerIn: parent
        text: "Exercise " + step.prescribedExerciseId
    }
}
