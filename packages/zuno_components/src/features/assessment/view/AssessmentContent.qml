import QtQuick
import Zuno.Assessment
import Zuno.Controls

// One assessment answered on screen (AssessmentContentController keeps its answer state): the
// label, the question with the side being answered, the input control and the confirm button.
// The controller opens the information sheet by itself and the completion dialog once the
// answers are accepted. With `customAction` a press hands the values object to it instead of
// submitting.
ZunoScaffold {
    id: assessmentContent

    property assessmentRecord assessment
    // Set by a caller with an action of its own: a press then emits customAction with the
    // values object, and nothing is submitted.
    property bool hasCustomAction: false
    signal customAction(var values)

    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
    heightTop: 72
    contentTopPadding: 80

    AssessmentContentController {
        id: answer
        assessment: assessmentContent.assessment
        hasCustomAction: assessmentContent.hasCustomAction
        onCustomAction: values => assessmentContent.customAction(values)
    }

    // The scaffold makes the bar in this file's context, where `answer` resolves; qmllint cannot
    // follow a component into the item that makes it.
    // qmllint disable unqualified
    appBar: Component {
        AssessmentAppBar {
            title: answer.title

            CustomBackButton {}

            trailing: RoundedButton {
                iconSource: "assets/icon_info.svg"
                text: qsTr("Info")
                onClicked: answer.showInfo()
            }
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: assessmentContent.assessment
        inputKey: answer.inputKey
        inputControl: answer.inputControl
        actionText: answer.actionText
        showAction: answer.showAction
        inProgress: answer.inProgress
        directions: answer.directions
        hasDirections: true
        question: Component {
            QuestionText {
                runs: answer.question
            }
        }
        // qmllint enable unqualified
        onPicked: value => answer.addAnswer(value)
        onConfirmed: answer.confirm()
    }
}
