import QtQuick
import Zuno

// The assessment step: the assessment's content, whose confirm hands its values object to the
// flow instead of submitting it.
Rectangle {
    id: step

    property double reliefId
    property double assessmentId

    signal finished(var values)

    color: "white"

    ZunoText {
        anchors.centerIn: parent
        text: "Assessment " + step.assessmentId
    }
}
