import QtQuick

// Loading skeleton of a list row, 108 high: a square 80 × 80 and two bars beside it, then 12
// of space.
Item {
    implicitWidth: 80 + 12 + 200
    implicitHeight: 108 + 12

    Row {
        height: 108
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            radius: ColorTheme.kSmallBorderRadiusCircular
            color: "white"
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Rectangle {
                width: 100
                height: 15
                color: "white"
            }

            Rectangle {
                width: 200
                height: 10
                color: "white"
            }
        }
    }
}
