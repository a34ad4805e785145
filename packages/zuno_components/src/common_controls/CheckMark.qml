import QtQuick

// A white check mark `side` across: two rounded strokes on a 24-unit grid, so it needs neither a
// shape nor a layer to be smooth. IconStatus draws it on its circle; a check box on its own.
Item {
    id: mark

    property real side: 20
    readonly property real unit: mark.side / 24
    readonly property real thickness: Math.max(1.5, mark.side / 9)

    width: mark.side
    height: mark.side

    Stroke {
        unit: mark.unit
        thickness: mark.thickness
        fromX: 5
        fromY: 12.5
        toX: 10
        toY: 17.5
    }
    Stroke {
        unit: mark.unit
        thickness: mark.thickness
        fromX: 10
        fromY: 17.5
        toX: 19
        toY: 7
    }

    component Stroke: Rectangle {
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
