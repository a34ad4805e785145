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

    CheckMark {
        anchors.centerIn: parent
        side: status.size - 8
    }
}
