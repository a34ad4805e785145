import QtQuick
import Zuno.Controls

// The information step: the text "Infographic" and "CONTINUE", which asks for the next step with
// the answers collected so far.
Rectangle {
    id: step

    signal continueFlow

    color: "white"

    ZunoText {
        anchors.centerIn: parent
        textStyle: TextTheme.headlineMedium
        color: ColorTheme.zunoNavy
        text: qsTr("Infographic")
    }

    FilledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(implicitWidth, parent.width - 48)
        text: qsTr("CONTINUE")
        onClicked: step.continueFlow()
    }
}
