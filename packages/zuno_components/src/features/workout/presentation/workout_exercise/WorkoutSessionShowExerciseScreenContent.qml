import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Video
import Zuno.Workout

// The exercise: its name, its count-down of duration + 1 s with the spoken name and tips and the
// half-way and count-down sounds, its video, and either its cues or the move counter with the
// player controls. Made once the video's cached copy is looked up (`file`, null when there is
// none yet): its count-down starts here, so nothing runs behind the lookup.
ZunoScaffold {
    id: screen

    required property int serial
    required property var file
    // The exercise's texts, its count-down, cues, video state and controls.
    readonly property SessionScreenController screen: SessionScreenController {
        serial: screen.serial
    }

    backgroundColor: "white"
    heightTop: 200

    RowLayout {
        id: bar
        // Centred, at most ContentWidth.maximum wide, on a tablet.
        x: (parent.width - width) / 2
        y: 48
        width: ContentWidth.of(parent.width - 48)

        RoundedButton {
            Layout.alignment: Qt.AlignTop
            iconSource: "assets/icon_arrow_back.svg"
            text: qsTr("Back")
            onClicked: screen.screen.askToLeave()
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
                text: qsTr("Sound")
                onClicked: screen.screen.openSettings()
            }

            RoundedButton {
                iconSource: screen.screen.showCues ? "assets/clock_icon.svg" : "assets/icon_info.svg"
                text: qsTr("Cues")
                // Checked while the cues show, so a screen reader hears what the icon shows; the
                // state is the count-down's: the button shows it again after a toggle and follows it.
                checkable: true
                Binding on checked {
                    value: screen.screen.showCues
                }
                onClicked: {
                    screen.screen.toggleCues();
                    checked = screen.screen.showCues;
                }
            }
        }
    }

    ColumnLayout {
        id: body
        x: bar.x
        y: bar.y + bar.height + 16
        width: bar.width
        height: parent.height - y - 16
        spacing: 12

        ZunoText {
            id: name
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
            id: countdown
            objectName: "countdown"
            Layout.fillWidth: true
            Layout.preferredHeight: screen.screen.showCues ? 0 : implicitHeight
            visible: Layout.preferredHeight > 0
            clip: true
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.displayMedium
            color: ColorTheme.orElse(ColorTheme.sessionWorkoutCountdown, ColorTheme.session)
            text: screen.screen.countdownText

            Behavior on Layout.preferredHeight {
                NumberAnimation {
                    duration: 500
                }
            }
        }

        Loader {
            id: video
            objectName: "exerciseVideo"
            Layout.alignment: Qt.AlignHCenter
            // 200 on a short screen, else 375; never more than the room left above the controls
            // (a tablet held sideways), so they stay on the page.
            readonly property real room: body.height - name.height - countdown.implicitHeight - controls.implicitHeight
                                         - 4 * body.spacing
            Layout.preferredWidth: Math.max(120, Math.min(screen.height < 670 ? 200 : 375, parent.width, video.room))
            Layout.preferredHeight: Layout.preferredWidth
            Component.onCompleted: video.setSource("SessionExerciseVideo.qml", {
                "url": screen.screen.videoUrl,
                "file": screen.file
            })

            Binding {
                target: video.item
                property: "playing"
                value: screen.screen.videoPlaying
                when: video.item !== null
            }
            Binding {
                target: video.item
                property: "restarts"
                value: screen.screen.restarts
                when: video.item !== null
            }
            Connections {
                target: video.item
                ignoreUnknownSignals: true
                // Ready: timer, video and audio play (again).
                function onReady() {
                    screen.screen.videoReady();
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        InstructionsList {
            Layout.fillWidth: true
            opacity: screen.screen.showCues ? 1 : 0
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
            id: controls
            Layout.fillWidth: true
            spacing: 12
            opacity: screen.screen.showCues ? 0 : 1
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
            VideoPlayerControls {
                width: parent.width
                isPlaying: screen.screen.running
                onTapPrevious: screen.screen.previous()
                onDoubleTapPrevious: screen.screen.previousTwice()
                onTapPlay: screen.screen.playPause()
                onTapForward: screen.screen.forward()
            }
        }
    }
}
