import QtQuick
import Zuno.Controls

// Shown when the starting page needs an id the configuration does not carry.
Rectangle {
    color: "white"

    ZunoText {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("apiKey & userId params are required")
    }
}
