import QtQuick
import QtQuick.Shapes
import Zuno

// A completion mark: a circle in successState holding a white check mark, with the card shadow.
Item {
    id: status

    property bool isComplete: true
    property real size: 35

    implicitWidth: status.size
    implicitHeight: status.size
    visible: status.isComplete
    Accessible.role: Accessible.Graphic
    Accessible.name: "Completed"

    ZunoShadow {
        target: circle
        targetRadius: circle.radius
        kind: "card"
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: ColorTheme.successState
    }

    // The check mark, drawn on a 24-unit grid scaled to size − 8.
    Shape {
        id: check
        readonly property real side: status.size - 8
        anchors.centerIn: parent
        width: check.side
        height: check.side
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: "white"
            strokeWidth: Math.max(1.5, check.side / 9)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: check.side * 5 / 24
            startY: check.side * 12.5 / 24

            PathLine {
                x: check.side * 10 / 24
                y: check.side * 17.5 / 24
            }
            PathLine {
                x: check.side * 19 / 24
                y: check.side * 7 / 24
            }
        }
    }
}
