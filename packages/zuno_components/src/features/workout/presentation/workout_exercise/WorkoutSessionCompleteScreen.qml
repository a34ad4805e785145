pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Workout

// The end of the session: the workout's name, "Complete", and four result cards.
Rectangle {
    id: screen

    required property int serial
    // The screen's texts and cards; it plays the completion sound once, and stops it in the
    // background.
    readonly property SessionScreenController screen: SessionScreenController {
        serial: screen.serial
    }

    color: ColorTheme.orElse(ColorTheme.sessionWorkoutBackground, ColorTheme.zunoBeige)

    Column {
        // Centred, at most ContentWidth.maximum wide, on a tablet.
        x: (parent.width - width) / 2
        y: 48
        width: ContentWidth.of(parent.width - 48)
        spacing: 16

        RoundedButton {
            anchors.right: parent.right
            iconSource: "assets/icon_close.svg"
            text: qsTr("Close")
            onClicked: screen.screen.close()
        }

        RoundedContainer {
            width: parent.width
            height: panel.implicitHeight + 48
            color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")

            Column {
                id: panel
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 8

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.labelMedium
                    color: ColorTheme.zunoNavy
                    text: screen.screen.title
                }

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.headlineLarge
                    color: ColorTheme.zunoNavy
                    text: screen.screen.name
                }
            }
        }

        Repeater {
            model: screen.screen.cards

            delegate: RoundedContainer {
                id: card
                required property string title
                required property string value
                required property string icon
                width: parent.width
                height: 72
                color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12

                    TintedIcon {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        source: card.icon
                        color: ColorTheme.iconsColor
                    }

                    ZunoText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        textStyle: TextTheme.titleLarge
                        color: ColorTheme.zunoNavy
                        text: card.title
                    }

                    ZunoText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        textStyle: TextTheme.bodyMedium
                        text: card.value
                    }

                    IconStatus {
                        size: 25
                    }
                }
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: screen.color
    }
}
