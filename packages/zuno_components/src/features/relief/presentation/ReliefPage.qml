import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Relief

// The relief flow's welcome page: "GET STARTED" opens the flow for the same relief id.
ReliefFrame {
    id: page

    property double reliefId

    title: qsTr("Welcome message")
    NavigatorRoute.title: page.title
    message: qsTr("A bit of context to let them know what they're in for.")
    centred: false

    ReliefWelcome {
        id: welcome
        reliefId: page.reliefId
        routeId: page.NavigatorRoute.routeId
    }

    FilledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 48)
        text: qsTr("GET STARTED")
        onClicked: welcome.getStarted()
    }
}
