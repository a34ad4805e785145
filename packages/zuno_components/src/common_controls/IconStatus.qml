import QtQuick

// A completion mark: a circle in successState holding a white check mark, with the card shadow.
Item {
    id: status

    property bool isComplete: true
    property real size: 35

    implicitWidth: status.size
    implicitHeight: status.size
    visible: status.isComplete
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Completed")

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

    // The check mark, drawn on a 24-unit grid scaled to size − 8: two strokes with round caps,
    // each a rounded bar, so it needs neither a shape nor a layer to be smooth.
    Item {
        id: check
        readonly property real side: status.size - 8
        readonly property real stroke: Math.max(1.5, check.side / 9)
        anchors.centerIn: parent
        width: check.side
        height: check.side

        CheckStroke {
            unit: check.side / 24
            thickness: check.stroke
            fromX: 5
            fromY: 12.5
            toX: 10
            toY: 17.5
        }
        CheckStroke {
            unit: check.side / 24
            thickness: check.stroke
            fromX: 10
            fromY: 17.5
            toX: 19
            toY: 7
        }
    }

    // A stroke between two points of the grid, with round caps (a join where two meet).
    component CheckStroke: Rectangle {
        id: stroke

        required property real fromX
        required property real fromY
        required property real toX
        required property real toY
        required property real unit
        required property real thickness
        readonly property real dx: (stroke.toX - stroke.fromX) * stroke.unit
        readonly property real dy: (stroke.toY - stroke.fromY) * stroke.unit

        width: Math.sqrt(stroke.dx * stroke.dx + stroke.dy * stroke.dy) + stroke.thickness
        height: stroke.thickness
        radius: height / 2
        color: "white"
        antialiasing: true
        x: (stroke.fromX + stroke.toX) / 2 * stroke.unit - width / 2
        y: (stroke.fromY + stroke.toY) / 2 * stroke.unit - height / 2
        rotation: Math.atan2(stroke.dy, stroke.dx) * 180 / Math.PI
    }
}
