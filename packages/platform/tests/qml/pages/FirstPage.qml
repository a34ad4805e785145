import QtQuick
import QtQuick.Controls

// Keeps a count, so a test can see that a covered page keeps its state.
Rectangle {
    id: page

    property int count: 0

    color: "white"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: "First page"
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: "Count " + page.count
        }
        Button {
            text: "Count"
            onClicked: page.count += 1
        }
    }
}
