import QtQuick
import QtQuick.Layouts
import Zuno
import Zuno.Platform

// The frame of the phase and pause screens: back, the caption over the count-down, forward, and
// below them the screen's own panel; the footer at the bottom.
Rectangle {
    id: frame

    required property var screen
    required property Holder actions
    default property alias content: panel.data

    readonly property Holder countdown: Holder {
        name: "sessionCountdownProvider"
        argument: frame.screen.serial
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
            text: "Back"
            onClicked: frame.actions.invoke("back", [frame.screen.serial])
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
                text: frame.countdown.hasValue ? frame.countdown.value.text : ""
            }
        }

        RoundedButton {
            iconSource: "assets/icon_arrow_next.svg"
            text: "Next"
            onClicked: frame.actions.invoke("forward", [frame.screen.serial])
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
