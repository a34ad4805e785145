import QtQuick
import Zuno.Assessment
import Zuno.Controls

// One assessment answered on screen (AssessmentContentController keeps its answer state): the
// label, the question with the side being answered, the input control and the confirm button.
// The controller opens the information sheet by itself and the completion dialog once the
// answers are accepted. With `hasCustomAction` a press hands the answer to customAction instead
// of submitting.
Item {
    id: assessmentContent

    property assessmentRecord assessment
    // Set by a caller with an action of its own: a press then emits customAction with the
    // answer, and nothing is submitted.
    property bool hasCustomAction: false
    signal customAction(answer: assessmentAnswer)

    AssessmentContentController {
        id: answer
        assessment: assessmentContent.assessment
        hasCustomAction: assessmentContent.hasCustomAction
        onCustomAction: answer => assessmentContent.customAction(answer)
        onInputChanged: input.loadControl()
    }

    // The scaffold's app bar place (48 below the top, 24 from the sides), made here rather than
    // from a component so that its bindings reach the controller. Before the content in the
    // reading and tab order, drawn over it.
    AssessmentAppBar {
        x: 24
        y: 48
        z: 1
        width: parent.width - 48
        title: answer.title

        CustomBackButton {}

        trailing: RoundedButton {
            iconSource: "assets/icon_info.svg"
            text: qsTr("Info")
            onClicked: answer.showInfo()
        }
    }

    ZunoScaffold {
        anchors.fill: parent
        backgroundColor: ColorTheme.assessmentsLight
        foregroundColor: ColorTheme.assessmentsBackground
        heightTop: 72
        contentTopPadding: 80

        AssessmentInputContent {
            id: input
            anchors.fill: parent
            // The controller's copy: it holds the new assessment before it tells of a new input.
            assessment: answer.assessment
            inputKey: answer.inputKey
            inputControl: answer.inputControl
            actionText: answer.actionText
            showAction: answer.showAction
            inProgress: answer.inProgress
            directions: answer.directions
            hasDirections: true
            question: QuestionText {
                width: parent.width
                runs: answer.question
            }
            onPicked: value => answer.addAnswer(value)
            onConfirmed: answer.confirm()
        }
    }
}
