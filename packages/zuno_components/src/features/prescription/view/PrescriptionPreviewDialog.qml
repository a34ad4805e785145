import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Prescription
import Zuno.Prescriptions
import Zuno.Video

// The "get ready" preview of the next exercise, over the player: a five-second count-down, then
// (or on next) the next exercise's player replaces the player; back closes the preview alone.
Rectangle {
    id: dialog

    property int index: 0
    property prescribedExerciseRecord prescribedExercise
    property int playerRouteId: 0
    // Attached to the dialog itself: the route the preview is shown in.
    readonly property int routeId: NavigatorRoute.routeId

    color: ColorTheme.zunoBeige
    // The system back key does what its Back does.
    NavigatorRoute.handlesBack: true
    NavigatorRoute.onBackRequested: preview.back()

    PrescriptionPreview {
        id: preview
        index: dialog.index
        prescribedExercise: dialog.prescribedExercise
        routeId: dialog.routeId
        playerRouteId: dialog.playerRouteId
    }

    // Taps do not reach the player below.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        width: parent.width
        topPadding: 56

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            RoundedButton {
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "assets/icon_arrow_back.svg"
                text: qsTr("Back")
                onClicked: preview.back()
            }

            Column {
                width: 100
                spacing: 4

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.labelMedium
                    text: qsTr("GET READY")
                }

                ShadowedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.displayMedium
                    color: ColorTheme.prescriptions
                    shadowY: 3
                    text: preview.countdownText
                }
            }

            RoundedButton {
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "assets/icon_arrow_next.svg"
                text: qsTr("Next")
                onClicked: preview.next()
            }
        }

        Item {
            width: 1
            height: 72
        }

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.labelSmall
            color: ColorTheme.prescriptions
            text: qsTr("NEXT PRESCRIPTION")
        }

        Item {
            width: 1
            height: 8
        }

        ZunoText {
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.headlineMedium
            color: ColorTheme.zunoNavy
            text: dialog.prescribedExercise.name
        }

        Item {
            width: 1
            height: 36
        }

        RoundedContainer {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            clip: true

            CachedVideoPlayer {
                anchors.fill: parent
                url: dialog.prescribedExercise.exerciseVideo
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: ColorTheme.zunoBeige
    }
}
