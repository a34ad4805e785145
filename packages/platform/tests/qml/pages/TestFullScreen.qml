import QtQuick

Rectangle {
    color: "honeydew"

    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: parent
        text: "Complete"
    }
}
