pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The assessment step: the assessment's content, whose confirm hands its values object to the
// flow (`finished`) instead of submitting it; no usage counter moves. The flow takes one value
// per assessment, so a bilateral one is asked once, without a side (reliefAssessmentProvider).
Item {
    id: step

    // Doubles: the ids are 64-bit.
    property double reliefId
    property double assessmentId
    readonly property var assessment: loaded.hasValue ? loaded.value : null

    signal finished(var values)

    Holder {
        id: loaded
        name: "reliefAssessmentProvider"
        argument: step.assessmentId
    }

    AssessmentLoading {
        anchors.fill: parent
        visible: loaded.loading
    }

    BoundLoader {
        active: loaded.hasValue && !loaded.hasError
        AssessmentContent {
            anchors.fill: parent
            assessment: step.assessment
            hasCustomAction: true
            onCustomAction: values => step.finished(values)
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: loaded.hasError
    }
}
