import QtQuick
import QtQuick.Controls
import Zuno.Platform

Rectangle {
    implicitHeight: 300
    color: "white"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: "Sheet text"
        }
        // Closes the sheet it is on, whatever is on top by then.
        Button {
            objectName: "pick"
            text: "Pick"
            onClicked: NavigatorRoute.close("picked")
        }
    }
}
