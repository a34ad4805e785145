import QtQuick
import Zuno.Platform

// Only text: nothing of it takes the focus.
Rectangle {
    implicitHeight: 200
    color: "white"
    NavigatorRoute.title: "Note"

    Text {
        anchors.centerIn: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: "Sit tall"
    }
}
