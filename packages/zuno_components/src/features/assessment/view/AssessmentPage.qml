pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Assessment
import Zuno.Controls
import Zuno.Platform

// One assessment by id (AssessmentPageController): the loading page, the error screen, or its
// content with the submission of its own.
Item {
    id: page

    // A double: the route carries a 64-bit id.
    property double assessmentId

    // What a screen reader says when the page arrives: the label its bar shows.
    NavigatorRoute.title: controller.title

    AssessmentPageController {
        id: controller
        assessmentId: page.assessmentId
    }

    AssessmentLoading {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Loading
    }

    BoundLoader {
        active: controller.phase === PagePhase.Content
        AssessmentContent {
            anchors.fill: parent
            assessment: controller.assessment
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }
}
