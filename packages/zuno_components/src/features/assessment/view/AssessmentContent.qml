import QtQuick
import Zuno
import Zuno.Platform

// One assessment answered on screen (assessmentContentProvider keeps its answer state): the
// label, the question with the side being answered, the input control and the confirm button.
// The information sheet opens by itself 700 ms after the first frame. With `customAction` a
// press hands the values object to it instead of submitting.
ZunoScaffold {
    id: assessmentContent

    property var assessment: null
    // Set by a caller with an action of its own: a press then emits customAction with the
    // values object, and nothing is submitted.
    property bool hasCustomAction: false
    signal customAction(var values)
    readonly property var view: answer.hasValue && !answer.hasError ? answer.value : null
    readonly property string status: assessmentContent.view ? assessmentContent.view.status : ""
    readonly property int routeId: NavigatorRoute.route ? NavigatorRoute.route.routeId : -1

    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
    heightTop: 72
    contentTopPadding: 80

    Holder {
        id: answer
        name: "assessmentContentProvider"
        argument: assessmentContent.assessment
    }

    // The completion dialog opens over this page once the answers are accepted, or when the
    // page is on top again if a sheet covered it then (C++ opens it only over the top page);
    // after the turn, not inside the change of the stack that told it.
    readonly property bool onTop: NavigatorRoute.isCurrent
    property bool completeShown: false
    function showComplete() {
        if (assessmentContent.status === "success" && !assessmentContent.hasCustomAction
                && !assessmentContent.completeShown)
            assessmentContent.completeShown = answer.invoke("showComplete", [assessmentContent.routeId]) === true;
    }
    onStatusChanged: completeLater.restart()
    onOnTopChanged: completeLater.restart()
    Timer {
        id: completeLater
        interval: 0
        onTriggered: assessmentContent.showComplete()
    }

    function confirm() {
        if (assessmentContent.hasCustomAction)
            assessmentContent.customAction(answer.invoke("mapValues"));
        else
            answer.invoke("confirm");
    }

    // The sheet opens over this page only while it is still the top route (checked in C++).
    Timer {
        id: infoDelay
        interval: 700
        onTriggered: answer.invoke("showInfo", [assessmentContent.routeId])
    }
    Connections {
        target: assessmentContent.Window.window
        enabled: !infoDelay.running && !assessmentContent.infoScheduled
        function onFrameSwapped() {
            assessmentContent.infoScheduled = true;
            infoDelay.start();
        }
    }
    property bool infoScheduled: false

    appBar: Component {
        AssessmentAppBar {
            title: assessmentContent.view ? assessmentContent.view.title : ""

            CustomBackButton {}

            trailing: RoundedButton {
                iconSource: "assets/icon_info.svg"
                text: qsTr("Info")
                onClicked: answer.invoke("showInfo", [assessmentContent.routeId])
            }
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: assessmentContent.assessment
        inputKey: assessmentContent.view ? assessmentContent.view.inputKey : ""
        inputControl: assessmentContent.view ? assessmentContent.view.inputControl : ""
        actionText: assessmentContent.view ? assessmentContent.view.actionText : ""
        showAction: assessmentContent.view ? assessmentContent.view.showAction : false
        inProgress: assessmentContent.view ? assessmentContent.view.inProgress : false
        directions: assessmentContent.view ? assessmentContent.view.directions : ""
        hasDirections: true
        question: Component {
            QuestionText {
                runs: assessmentContent.view ? assessmentContent.view.question : []
            }
        }
        onPicked: value => answer.invoke("addAnswer", [value])
        onConfirmed: assessmentContent.confirm()
    }
}
