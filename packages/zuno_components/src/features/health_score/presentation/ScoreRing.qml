import QtQuick
import QtQuick.Shapes
import Zuno.Controls

// The score as a full ring from angle 0, filled score / 100 in zunoNavy over a 10 % track, with
// flat ends; the fill grows once, over 500 ms, when the score is first shown.
Item {
    id: ring

    property real size: 180
    property real strokeWidth: 36
    property int score: 0
    property bool compact: false
    property real shown: 0

    width: ring.size
    height: ring.size

    Behavior on size {
        NumberAnimation {
            duration: 500
        }
    }
    Behavior on strokeWidth {
        NumberAnimation {
            duration: 500
        }
    }

    Component.onCompleted: grow.start()

    NumberAnimation {
        id: grow
        target: ring
        property: "shown"
        from: 0
        to: Math.max(0, Math.min(100, ring.score))
        duration: 500
        easing.type: Easing.OutCubic
    }

    // The track: a plain ring.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: ring.strokeWidth
        border.color: Qt.alpha(ColorTheme.zunoNavy, 0.1)
    }

    Shape {
        anchors.fill: parent
        visible: ring.shown > 0
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: "transparent"
            strokeColor: ColorTheme.zunoNavy
            strokeWidth: ring.strokeWidth
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.strokeWidth) / 2
                radiusY: (ring.height - ring.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 360 * ring.shown / 100
            }
        }
    }

    ShadowedHeading {
        anchors.centerIn: parent
        textStyle: ring.compact ? TextTheme.displaySmall : TextTheme.displayLarge
        color: ColorTheme.zunoNavy
        shadowY: 1
        // The card reads the score with its scale.
        readAloud: false
        text: String(ring.score)
    }
}
