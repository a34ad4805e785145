import QtQuick
import QtQuick.Shapes
import Zuno
import Zuno.Platform

// Waits for the generated workout: "building your session", then the overview in its place, or
// the failure text with "GO BACK" (which leaves the module when this is its first page).
Rectangle {
    id: page

    readonly property bool couldPopWhenDrawn: NavigatorRoute.index > 0

    color: "white"

    Holder {
        id: generation
        name: "buildrSessionLoadingControllerProvider"
        onStatusChanged: page.showOverviewWhenReady()
        Component.onCompleted: page.showOverviewWhenReady()
    }

    function showOverviewWhenReady() {
        if (generation.status === "data")
            generation.invoke("showOverview");
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 48
        visible: !generation.hasError

        ShadowedHeading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.displayLarge
            color: ColorTheme.zunoNavy
            shadowY: 3
            text: "building your session"
        }

        // A circular progress indicator, 100 across with a stroke of 20.
        Shape {
            id: spinner
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Loading"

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
        visible: generation.hasError

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyLarge
            text: "Workout not found with attributes selected"
        }

        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "GO BACK"
            onClicked: ModuleActions.back(page.couldPopWhenDrawn)
        }
    }
}
