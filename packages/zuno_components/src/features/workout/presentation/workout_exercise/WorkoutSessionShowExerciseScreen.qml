import QtQuick
import QtQuick.Layouts
import Zuno
import Zuno.Platform

// The exercise: its name, its count-down of duration + 1 s, its video, and either its cues or
// the move counter with the player controls.
ZunoScaffold {
    id: screen

    required property var screen
    required property Holder actions
    readonly property Holder countdown: Holder {
        name: "sessionCountdownProvider"
        argument: screen.screen.serial
    }
    readonly property bool showCues: screen.countdown.hasValue && screen.countdown.value.showCues
    readonly property bool running: screen.countdown.hasValue && screen.countdown.value.running

    backgroundColor: "white"
    heightTop: 200

    RowLayout {
        id: bar
        x: 24
        y: 48
        width: parent.width - 48

        RoundedButton {
            Layout.alignment: Qt.AlignTop
            iconSource: "assets/icon_arrow_back.svg"
            text: "Back"
            onClicked: screen.actions.invoke("askToLeave", [screen.screen.serial])
        }

        ZunoText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.bodyMedium
            text: screen.screen.blockName
        }

        Column {
            spacing: 8

            RoundedButton {
                iconSource: "assets/icon_sound.svg"
                text: "Sound"
            }

            RoundedButton {
                iconSource: screen.showCues ? "assets/clock_icon.svg" : "assets/icon_info.svg"
                text: "Cues"
                onClicked: screen.countdown.invoke("toggleCues")
            }
        }
    }

    ColumnLayout {
        x: 24
        y: bar.y + bar.height + 16
        width: parent.width - 48
        height: parent.height - y - 16
        spacing: 12

        ZunoText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: TextTheme.headlineMedium
            color: ColorTheme.zunoNavy
            text: screen.screen.name
        }

        ZunoText {
            objectName: "countdown"
            Layout.fillWidth: true
            Layout.preferredHeight: screen.showCues ? 0 : implicitHeight
            visible: Layout.preferredHeight > 0
            clip: true
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.displayMedium
            color: ColorTheme.orElse(ColorTheme.sessionWorkoutCountdown, ColorTheme.session)
            text: screen.countdown.hasValue ? screen.countdown.value.text : ""

            Behavior on Layout.preferredHeight {
                NumberAnimation {
                    duration: 500
                }
            }
        }

        SessionExerciseVideo {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(screen.height < 670 ? 200 : 375, parent.width)
            Layout.preferredHeight: Layout.preferredWidth
            url: screen.screen.videoUrl
        }

        Item {
            Layout.fillHeight: true
        }

        InstructionsList {
            Layout.fillWidth: true
            opacity: screen.showCues ? 1 : 0
            visible: opacity > 0
            instructions: screen.screen.cues
            indicatorColor: ColorTheme.session

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 12
            opacity: screen.showCues ? 0 : 1
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }

            RowLayout {
                width: parent.width

                IconLabel {
                    Layout.fillWidth: true
                    asset: "assets/type_icon.svg"
                    label: screen.screen.modality
                    iconSize: 28
                    useTextStyleBodyLarge: true
                }

                IconLabel {
                    Layout.fillWidth: true
                    asset: "assets/stat_icon.svg"
                    label: screen.screen.moveCounter
                    iconSize: 28
                    useTextStyleBodyLarge: true
                }
            }

            // Previous (tap: start over; double tap: the move before), play or pause, next.
            Rectangle {
                width: parent.width
                height: 125
                radius: ColorTheme.kMediumBorderRadiusCircular
                color: ColorTheme.zunoBeige

                Row {
                    anchors.centerIn: parent
                    spacing: 29

                    RoundedButton {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 48
                        iconSource: "assets/previous_icon.svg"
                        text: "Previous"
                        onClicked: screen.countdown.invoke("restart")
                        onDoubleClicked: if (!screen.screen.firstMove)
                            screen.actions.invoke("previousExercise", [screen.screen.serial])
                    }

                    RoundedButton {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 96
                        iconSource: screen.running ? "assets/pause_icon.svg" : "assets/play_icon.svg"
                        text: screen.running ? "Pause" : "Play"
                        onClicked: screen.countdown.invoke("playPause")
                    }

                    RoundedButton {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 48
                        iconSource: "assets/next_icon.svg"
                        text: "Next"
                        onClicked: screen.actions.invoke("forward", [screen.screen.serial])
                    }
                }
            }
        }
    }
}
