import QtQuick
import Zuno
import Zuno.Platform

// "Continue" to the next single assessment of the category (nextAssessmentIdProvider); nothing
// when there is none.
Item {
    id: next

    property double assessmentId: -1

    implicitWidth: button.implicitWidth
    implicitHeight: next.available ? button.implicitHeight : 0
    readonly property bool available: following.hasValue && !following.hasError && following.value !== null

    Holder {
        id: following
        name: "nextAssessmentIdProvider"
        argument: next.assessmentId
    }

    function seeAll() {
        following.invoke("seeAll");
    }

    FilledButton {
        id: button
        visible: next.available
        text: qsTr("Continue")
        onClicked: following.invoke("continue")
    }
}
