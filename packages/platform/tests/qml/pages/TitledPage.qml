import QtQuick
import QtQuick.Controls
import Zuno.Platform

// Tells the navigator its title, which may come later (as data arrives); its controls come when
// `loaded` is set.
Rectangle {
    required property string title
    property bool loaded: true

    objectName: "titled-page"
    color: "white"
    NavigatorRoute.title: title

    Column {
        anchors.centerIn: parent
        visible: parent.loaded

        Button {
            text: "Go"
        }
        Button {
            text: "Stay"
        }
    }
}
