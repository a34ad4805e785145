import QtQuick
import Zuno.Controls

// The end of a relief flow: another circuit ("Try another move", from the first step with the
// answers kept) or leaving the module ("leave for now"); the flow page does either.
ReliefFrame {
    id: page

    signal tryAnotherMove
    signal leaveForNow

    title: qsTr("Confirmation message")
    message: qsTr("Based on user responses and re-assessments, giving option to go through another circuit or leave for now.")
    centred: true

    FilledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 48)
        text: qsTr("Try another move").toUpperCase()
        onClicked: page.tryAnotherMove()
    }

    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 48)
        text: qsTr("leave for now").toUpperCase()
        textColor: ColorTheme.zunoNavy
        onClicked: page.leaveForNow()
    }
}
