import QtQuick
import QtQuick.Controls
import Zuno.Platform

// Guards its leaving: the system back key asks instead of closing the page.
Rectangle {
    id: page

    property int asked: 0

    color: "white"
    NavigatorRoute.handlesBack: true
    NavigatorRoute.onBackRequested: page.asked += 1

    Text {
        anchors.centerIn: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: "Asked " + page.asked
    }
}
