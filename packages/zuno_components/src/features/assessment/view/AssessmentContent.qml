import QtQuick
import Zuno
import Zuno.Platform

// One assessment answered on screen (assessmentContentProvider keeps its answer state): the
// label, the question with the side being answered, the input control and the confirm button.
// The information sheet opens by itself 700 ms after the first frame. With `customAction` a
// press hands the values object to it instead of submitting.
ZunoScaffold {
    id: content

    required property var assessment
    property var customAction: null
    readonly property var view: state.hasValue && !state.hasError ? state.value : null
    readonly property string status: content.view ? content.view.status : ""
    readonly property int routeId: NavigatorRoute.route ? NavigatorRoute.route.routeId : -1

    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
    heightTop: 72
    contentTopPadding: 80

    Holder {
        id: state
        name: "assessmentContentProvider"
        argument: content.assessment
    }

    onStatusChanged: if (content.status === "success" && content.customAction === null)
        state.invoke("showComplete", [content.routeId])

    function confirm() {
        if (content.customAction !== null)
            content.customAction(state.invoke("mapValues"));
        else
            state.invoke("confirm");
    }

    // The sheet opens over this page only while it is still the top route (checked in C++).
    Timer {
        id: infoDelay
        interval: 700
        onTriggered: state.invoke("showInfo", [content.routeId])
    }
    Connections {
        target: content.Window.window
        enabled: !infoDelay.running && !content.infoScheduled
        function onFrameSwapped() {
            content.infoScheduled = true;
            infoDelay.start();
        }
    }
    property bool infoScheduled: false

    appBar: Component {
        AssessmentAppBar {
            title: content.view ? content.view.title : ""

            CustomBackButton {}

            trailing: RoundedButton {
                iconSource: "assets/icon_info.svg"
                text: "Info"
                onClicked: state.invoke("showInfo", [content.routeId])
            }
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: content.assessment
        inputKey: content.view ? content.view.inputKey : ""
        inputControl: content.view ? content.view.inputControl : ""
        actionText: content.view ? content.view.actionText : ""
        showAction: content.view ? content.view.showAction : false
        inProgress: content.view ? content.view.inProgress : false
        directions: content.view ? content.view.directions : ""
        hasDirections: true
        question: Component {
            QuestionText {
                runs: content.view ? content.view.question : []
            }
        }
        onPicked: value => state.invoke("addAnswer", [value])
        onConfirmed: content.confirm()
    }
}
