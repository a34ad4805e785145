import QtQuick
import Zuno.Assessment
import Zuno.Controls

// Shown once an assessment's answers are accepted: its label, "Complete", its video, the next
// assessment of the category ("Continue") and the way back to the list.
CompletionLayout {
    id: dialog

    property assessmentRecord assessment

    name: dialog.assessment.label

    AssessmentVideo {
        anchors.fill: parent
        url: dialog.assessment.assessmentVideo
    }

    buttons: [
        NextAssessmentButton {
            id: next
            assessmentId: dialog.assessment.valid ? dialog.assessment.id : -1
        },
        TextButton {
            textColor: ColorTheme.zunoNavy
            text: qsTr("See All Assessments")
            onClicked: next.seeAll()
        }
    ]
}
