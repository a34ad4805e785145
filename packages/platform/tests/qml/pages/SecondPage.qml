import QtQuick
import QtQuick.Controls
import Zuno.Platform

Rectangle {
    id: page

    required property string title
    // Decided when the page is shown: a route below means Back pops.
    readonly property bool couldPop: NavigatorRoute.index > 0

    color: "lightsteelblue"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: page.title
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: page.couldPop ? "Can go back" : "First route"
        }
        Button {
            text: "Back"
            onClicked: NavigatorRoute.close("back")
        }
    }
}
