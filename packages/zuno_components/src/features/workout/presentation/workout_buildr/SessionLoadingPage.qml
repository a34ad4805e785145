import QtQuick
import QtQuick.Shapes
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// Waits for the generated workout (SessionLoadingController): "building your session", then the
// overview in its place, or the failure text with "GO BACK" (which leaves the module when this is
// its first page).
Rectangle {
    id: page

    color: "white"
    // What a screen reader says of the page when it arrives.
    NavigatorRoute.title: controller.stage === SessionLoadingController.Failed
                          ? qsTr("Workout not found with attributes selected") : qsTr("building your session")

    SessionLoadingController {
        id: controller
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 48
        visible: controller.stage !== SessionLoadingController.Failed

        ShadowedHeading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.displayLarge
            color: ColorTheme.zunoNavy
            shadowY: 3
            text: qsTr("building your session")
        }

        // A circular progress indicator, 100 across with a stroke of 20.
        Shape {
            id: spinner
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Loading")

            ShapePath {
                strokeColor: ColorTheme.zunoNavy
                strokeWidth: 20
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap

                PathAngleArc {
                    centerX: 50
                    centerY: 50
                    radiusX: 40
                    radiusY: 40
                    startAngle: 0
                    sweepAngle: 270
                }
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                running: spinner.visible
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 24
        visible: controller.stage === SessionLoadingController.Failed

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyLarge
            text: qsTr("Workout not found with attributes selected")
        }

        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("GO BACK")
            onClicked: controller.goBack()
        }
    }
}
