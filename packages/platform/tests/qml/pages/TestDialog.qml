import QtQuick
import QtQuick.Controls
import Zuno.Platform

Rectangle {
    implicitHeight: 200
    color: "white"
    radius: 20

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: "Dialog for " + NavigatorRoute.name
        }
        Button {
            text: "Close"
            onClicked: NavigatorRoute.close("closed")
        }
    }
}
