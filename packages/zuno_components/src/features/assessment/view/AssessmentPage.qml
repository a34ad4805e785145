import QtQuick
import Zuno
import Zuno.Platform

// One assessment by id (getAssessmentProvider): the loading page, the error screen, or its
// content with the submission of its own.
Item {
    id: page

    // A double: the route carries a 64-bit id.
    property double assessmentId

    Holder {
        id: assessment
        name: "getAssessmentProvider"
        argument: page.assessmentId
    }

    AssessmentLoading {
        anchors.fill: parent
        visible: assessment.loading
    }

    Loader {
        anchors.fill: parent
        active: assessment.hasValue && !assessment.hasError
        sourceComponent: AssessmentContent {
            assessment: assessment.value
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: assessment.hasError
    }
}
