import QtQuick
import Zuno.Assessment
import Zuno.Controls

// "Continue" to the next single assessment of the category (NextAssessmentController); nothing
// when there is none.
Item {
    id: next

    property double assessmentId: -1

    implicitWidth: button.implicitWidth
    implicitHeight: next.available ? button.implicitHeight : 0
    readonly property bool available: following.available

    NextAssessmentController {
        id: following
        assessmentId: next.assessmentId
    }

    function seeAll() {
        following.seeAll();
    }

    FilledButton {
        id: button
        visible: next.available
        text: qsTr("Continue")
        onClicked: following.continueToNext()
    }
}
