pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// One assessment by id (getAssessmentProvider): the loading page, the error screen, or its
// content with the submission of its own.
Item {
    id: page

    // A double: the route carries a 64-bit id.
    property double assessmentId
    readonly property var assessment: loaded.hasValue ? loaded.value : null

    Holder {
        id: loaded
        name: "getAssessmentProvider"
        argument: page.assessmentId
    }

    AssessmentLoading {
        anchors.fill: parent
        visible: loaded.loading
    }

    BoundLoader {
        active: loaded.hasValue && !loaded.hasError
        AssessmentContent {
            anchors.fill: parent
            assessment: page.assessment
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: loaded.hasError
    }
}
