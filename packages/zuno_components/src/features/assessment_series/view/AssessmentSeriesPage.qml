import QtQuick
import Zuno
import Zuno.Platform

// A series answered question by question (assessmentSeriesViewProvider): the counter between a
// back arrow and a close button, the question's input, "Continue" or "Complete". The error
// screen when the list holds no such series or it has no questions.
Item {
    id: page

    // A double: the route carries a 64-bit id.
    property double serieId
    readonly property var view: series.hasValue && !series.hasError ? series.value : null
    readonly property string status: page.view ? page.view.status : ""
    readonly property int routeId: NavigatorRoute.route ? NavigatorRoute.route.routeId : -1

    Holder {
        id: series
        name: "assessmentSeriesViewProvider"
        argument: page.serieId
    }

    // The series guards its leaving: the system back key opens the leave dialog, as Close does.
    NavigatorRoute.handlesBack: page.view !== null
    NavigatorRoute.onBackRequested: series.invoke("leave", [page.routeId,
        ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.assessments)])

    // The completion dialog opens over this page once the answers are accepted, or when the
    // page is on top again if the leave dialog covered it then (C++ opens it only over the top
    // page); after the turn, not inside the change of the stack that told it.
    readonly property bool onTop: NavigatorRoute.isCurrent
    property bool completeShown: false
    function showComplete() {
        if (page.status === "success" && !page.completeShown)
            page.completeShown = series.invoke("showComplete", [page.routeId]) === true;
    }
    onStatusChanged: completeLater.restart()
    onOnTopChanged: completeLater.restart()
    Timer {
        id: completeLater
        interval: 0
        onTriggered: page.showComplete()
    }

    ZunoScaffold {
        anchors.fill: parent
        visible: page.view !== null
        backgroundColor: ColorTheme.assessmentsLight
        foregroundColor: ColorTheme.assessmentsBackground
        heightTop: 72
        contentTopPadding: 80

        appBar: Component {
            AssessmentAppBar {
                title: page.view ? page.view.counter : ""

                RoundedButton {
                    iconSource: "assets/icon_arrow_back.svg"
                    text: qsTr("Back")
                    onClicked: series.invoke("back", [page.routeId])
                }

                trailing: RoundedButton {
                    iconSource: "assets/icon_close.svg"
                    text: qsTr("Close")
                    onClicked: series.invoke("leave", [page.routeId,
                        ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.assessments)])
                }
            }
        }

        AssessmentInputContent {
            anchors.fill: parent
            assessment: page.view ? page.view.assessment : null
            inputKey: page.view ? page.view.inputKey : ""
            inputControl: page.view ? page.view.inputControl : ""
            selectedValue: page.view ? page.view.selectedValue : ""
            actionText: page.view ? page.view.actionText : ""
            showAction: page.view ? page.view.showAction : false
            inProgress: page.view ? page.view.inProgress : false
            hasDirections: false
            question: Component {
                ZunoText {
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.displaySmall
                    color: ColorTheme.zunoBlack
                    text: page.view ? page.view.question : ""
                }
            }
            onPicked: value => series.invoke("addAnswer", [value])
            onConfirmed: series.invoke("action")
        }
    }

    ErrorScreen {
        anchors.fill: parent
        visible: series.hasError
    }
}
