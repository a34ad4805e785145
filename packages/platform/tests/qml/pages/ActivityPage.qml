import QtQuick
import Zuno.Platform

// Shows what the page knows about its activity, as a player would bind to it.
Rectangle {
    color: "white"

    Text {
        objectName: "activity-" + NavigatorRoute.name
        anchors.centerIn: parent
        text: NavigatorRoute.place + (NavigatorRoute.pageActive ? " active" : "")
              + (NavigatorRoute.pageVisible ? " visible" : "") + (NavigatorRoute.appActive ? " foreground" : " background")
    }
}
