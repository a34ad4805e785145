import QtQuick
import Zuno.Assessment
import Zuno.AssessmentSeries
import Zuno.Controls
import Zuno.Platform

// A series answered question by question (AssessmentSeriesController): the counter between a
// back arrow and a close button, the question's input, "Continue" or "Complete". The error
// screen when the list holds no such series or it has no questions.
Item {
    id: page

    // A double: the route carries a 64-bit id.
    property double serieId

    // What a screen reader says when the page arrives: the counter its bar shows.
    NavigatorRoute.title: series.counter

    // Opens the completion dialog itself once the answers are accepted.
    AssessmentSeriesController {
        id: series
        serieId: page.serieId
        onInputChanged: input.loadControl()
    }

    // The series guards its leaving: the system back key opens the leave dialog, as Close does.
    NavigatorRoute.handlesBack: series.phase === PagePhase.Content
    NavigatorRoute.onBackRequested: series.leave(ColorTheme.orElse(ColorTheme.ctaButtonActivated,
                                                                   ColorTheme.assessments))

    // The scaffold's app bar place (48 below the top, 24 from the sides), made here rather than
    // from a component so that its bindings reach the controller. Before the content in the
    // reading and tab order, drawn over it.
    AssessmentAppBar {
        x: 24
        y: 48
        z: 1
        width: parent.width - 48
        visible: series.phase === PagePhase.Content
        title: series.counter

        RoundedButton {
            iconSource: "assets/icon_arrow_back.svg"
            text: qsTr("Back")
            onClicked: series.back()
        }

        trailing: RoundedButton {
            iconSource: "assets/icon_close.svg"
            text: qsTr("Close")
            onClicked: series.leave(ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.assessments))
        }
    }

    ZunoScaffold {
        anchors.fill: parent
        visible: series.phase === PagePhase.Content
        backgroundColor: ColorTheme.assessmentsLight
        foregroundColor: ColorTheme.assessmentsBackground
        heightTop: 72
        contentTopPadding: 80

        AssessmentInputContent {
            id: input
            anchors.fill: parent
            assessment: series.assessment
            inputKey: series.inputKey
            inputControl: series.inputControl
            selectedValue: series.selectedValue
            actionText: series.actionText
            showAction: series.showAction
            inProgress: series.inProgress
            hasDirections: false
            question: ZunoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: TextTheme.displaySmall
                color: ColorTheme.zunoBlack
                text: series.question
            }
            onPicked: value => series.addAnswer(value)
            onConfirmed: series.confirm()
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: series.phase === PagePhase.Error
    }
}
