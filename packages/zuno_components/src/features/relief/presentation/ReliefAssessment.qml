pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Assessment
import Zuno.Controls
import Zuno.Relief

// The assessment step: the assessment's content, whose confirm hands its answer to the flow
// instead of submitting it; no usage counter moves. The flow takes one value per
// assessment, so a bilateral one is asked once, without a side (ReliefFlow.assessment).
Item {
    id: step

    required property ReliefFlow flow

    AssessmentLoading {
        anchors.fill: parent
        visible: step.flow.content === ReliefFlow.ContentLoading
    }

    BoundLoader {
        active: step.flow.content === ReliefFlow.ContentReady
        AssessmentContent {
            anchors.fill: parent
            assessment: step.flow.assessment
            hasCustomAction: true
            onCustomAction: answer => step.flow.answer(answer)
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: step.flow.content === ReliefFlow.ContentFailed
    }
}
