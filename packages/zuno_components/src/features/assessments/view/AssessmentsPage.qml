import QtQuick
import Zuno.Assessments
import Zuno.Controls
import Zuno.Platform

// The assessments list (AssessmentsController): the loading list on the first load and after a
// new user, the error screen on failure, the tiles otherwise (also while a refresh runs).
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Assessments")

    AssessmentsController {
        id: controller
    }

    AssessmentsLoadingList {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Loading
    }

    AssessmentsContentList {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Content
        controller: controller
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }
}
