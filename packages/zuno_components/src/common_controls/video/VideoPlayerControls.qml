import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Platform

// The exercise players' button row: previous, play or pause, next. It has no state of its own:
// `isPlaying` picks the middle icon and every tap goes to the page.
Rectangle {
    id: controls

    property bool isPlaying: false

    signal tapPrevious()
    signal doubleTapPrevious()
    signal tapPlay()
    signal tapForward()

    implicitWidth: 375
    implicitHeight: 125
    Layout.fillWidth: true
    color: ColorTheme.zunoBeige
    radius: ColorTheme.kMediumBorderRadiusCircular

    ZunoShadow {
        target: controls
        targetRadius: controls.radius
        kind: ({ color: "#29000000", x: 2, y: 3, blur: 6 })
        hidden: ColorTheme.hideDropShadow
        z: -1
    }

    Timer {
        id: singleTap
        interval: 300
        onTriggered: controls.tapPrevious()
    }

    RowLayout {
        anchors.centerIn: parent
        width: 250
        spacing: 0

        RoundedButton {
            id: previous
            size: 48
            text: qsTr("Previous")
            iconSource: "assets/previous_icon.svg"
            Layout.alignment: Qt.AlignVCenter
            // A double tap is not also a tap: the tap waits out the double-tap time (300 ms).
            onClicked: singleTap.restart()
            onDoubleClicked: {
                singleTap.stop()
                controls.doubleTapPrevious()
            }
        }
        Item { Layout.fillWidth: true }
        RoundedButton {
            id: play
            size: 96
            padding: 24
            text: controls.isPlaying ? qsTr("Pause") : qsTr("Play")
            // Qt 6.4 does not tell a screen reader that the focused button's name changed: say
            // it, once per change, as the reader would.
            onTextChanged: if (play.activeFocus) Announcer.say(play.text)
            iconSource: controls.isPlaying ? "assets/pause_icon.svg" : "assets/play_icon.svg"
            Layout.alignment: Qt.AlignVCenter
            onClicked: controls.tapPlay()
        }
        Item { Layout.fillWidth: true }
        RoundedButton {
            size: 48
            text: qsTr("Next")
            iconSource: "assets/next_icon.svg"
            Layout.alignment: Qt.AlignVCenter
            onClicked: controls.tapForward()
        }
    }
}
