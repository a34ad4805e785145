import QtQuick

Rectangle {
    implicitHeight: 300
    color: "white"

    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: parent
        text: "Sheet text"
    }
}
