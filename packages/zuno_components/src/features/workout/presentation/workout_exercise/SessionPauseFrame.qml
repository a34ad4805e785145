import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Workout

// The frame of the phase and pause screens: back, the caption over the count-down, forward, and
// below them the screen's own panel; the footer at the bottom.
Rectangle {
    id: frame

    required property int serial
    default property alias content: panel.data

    // The screen's texts, its count-down and its controls.
    readonly property SessionScreenController screen: SessionScreenController {
        serial: frame.serial
    }

    color: ColorTheme.orElse(ColorTheme.sessionWorkoutBackground, ColorTheme.zunoBeige)

    RowLayout {
        id: top
        // Centred, at most ContentWidth.maximum wide, on a tablet.
        x: (parent.width - width) / 2
        y: 48
        width: ContentWidth.of(parent.width - 48)

        RoundedButton {
            iconSource: "assets/icon_arrow_back.svg"
            text: qsTr("Back")
            onClicked: frame.screen.back()
        }

        Column {
            Layout.fillWidth: true
            spacing: 4

            ZunoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.labelMedium
                color: ColorTheme.zunoNavy
                text: frame.screen.caption
            }

            ZunoText {
                objectName: "countdown"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.displayMedium
                color: ColorTheme.orElse(ColorTheme.sessionWorkoutCountdown, ColorTheme.session)
                text: frame.screen.countdownText
            }
        }

        RoundedButton {
            iconSource: "assets/icon_arrow_next.svg"
            text: qsTr("Next")
            onClicked: frame.screen.forward()
        }
    }

    RoundedContainer {
        x: top.x
        y: top.y + top.height + 32
        width: top.width
        height: panel.childrenRect.height + 48

        Item {
            id: panel
            x: 24
            y: 24
            width: parent.width - 48
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: frame.color
    }
}
