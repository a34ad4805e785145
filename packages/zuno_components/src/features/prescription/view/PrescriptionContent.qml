pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zuno.Controls
import Zuno.Platform
import Zuno.Prescription
import Zuno.Prescriptions
import Zuno.Video

// The player of one prescribed exercise: the title card, the count-down, the looping video, and
// the controls or the written cues. Every rule is PrescriptionPlayer's (C++); this view shows its
// state and passes the taps on.
Item {
    id: content

    property prescribedExerciseRecord prescribedExercise
    // The cached copy of the video ({url, path, size}) or null: the video streams.
    property var file: null
    // The end emits customAction instead of showing the next exercise.
    property bool hasCustomAction: false
    property int index: -1

    signal customAction

    readonly property int animationDuration: 500
    // Attached to the content itself: the route of the page that holds the player.
    readonly property int routeId: NavigatorRoute.routeId

    VideoController {
        id: video
        url: player.videoUrl
        cachedFile: content.file
        looping: true
        // Until it is ready the count-down stands at the full duration and nothing plays.
        onInitializedChanged: ok => {
            if (ok)
                player.videoInitialized();
        }
        Component.onCompleted: video.initialize()
    }

    PrescriptionPlayer {
        id: player
        prescribedExercise: content.prescribedExercise
        index: content.index
        hasCustomAction: content.hasCustomAction
        routeId: content.routeId
        video: video
        onCustomAction: content.customAction()
    }

    ZunoScaffold {
        anchors.fill: parent
        backgroundColor: ColorTheme.prescriptionsLight
        foregroundColor: ColorTheme.prescriptionsBackground
        heightTop: 72
        contentTopPadding: 80

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.bottomMargin: footer.height
            contentWidth: width
            contentHeight: column.implicitHeight + 16
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                width: ContentWidth.of(scroller.width - 48)

                Item {
                    width: 1
                    height: 104
                }

                Item {
                    width: parent.width
                    height: player.showCues ? 0 : 55
                    clip: true
                    Behavior on height {
                        NumberAnimation {
                            duration: content.animationDuration
                        }
                    }

                    ShadowedText {
                        objectName: "countdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textStyle: TextTheme.displayMedium
                        color: ColorTheme.prescriptions
                        shadowY: 3
                        text: player.countdownText
                    }
                }

                // 375 high where the page has room; shorter (down to 200) where it has not, as on
                // a tablet held sideways, so the controls stay above the footer.
                Item {
                    width: parent.width
                    height: Math.max(200, Math.min(375, scroller.height - (104 + 55 + 16 + controls.implicitHeight + 16)))

                    VideoSurface {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height * (video.aspectRatio > 0 ? video.aspectRatio : 1))
                        height: Math.min(parent.height, width / Math.max(0.01, video.aspectRatio))
                        visible: video.initialized
                        controller: video
                    }

                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: !video.initialized
                        running: visible
                        Material.accent: AppTheme.primary
                    }
                }

                Item {
                    width: 1
                    height: 16
                }

                Item {
                    width: parent.width
                    height: player.showCues ? cues.height : controls.implicitHeight

                    InstructionsList {
                        id: cues
                        width: parent.width
                        height: Math.min(implicitHeight, 270)
                        clip: true
                        instructions: player.cues
                        indicatorColor: ColorTheme.prescriptions
                        opacity: player.showCues ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation {
                                duration: content.animationDuration
                            }
                        }
                    }

                    VideoPlayerControls {
                        id: controls
                        width: parent.width
                        isPlaying: player.running
                        opacity: player.showCues ? 0 : 1
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation {
                                duration: content.animationDuration
                            }
                        }
                        onTapPrevious: player.tapPrevious()
                        onDoubleTapPrevious: player.doubleTapPrevious()
                        onTapPlay: player.tapPlay()
                        onTapForward: player.tapForward()
                    }
                }
            }
        }
    }

    PoweredByBottom {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: ColorTheme.prescriptionsBackground
    }

    // The top bar: back, the title card, and the sound button above the cues button.
    Item {
        x: 24
        y: 48
        width: parent.width - 48
        height: buttons.height

        CustomBackButton {
            anchors.left: parent.left
        }

        RoundedContainer {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * 35 - 2 * 16
            height: titleColumn.implicitHeight + 32

            Column {
                id: titleColumn
                anchors.centerIn: parent
                width: parent.width - 24
                spacing: 8

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.labelMedium
                    color: ColorTheme.prescriptions
                    text: qsTr("PRESCRIPTION")
                }

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.headlineMedium
                    text: player.name
                }
            }
        }

        Column {
            id: buttons
            anchors.right: parent.right
            spacing: 12

            RoundedButton {
                iconSource: "assets/icon_sound.svg"
                text: qsTr("Sound")
                onClicked: player.openSettings()
            }

            RoundedButton {
                iconSource: player.showCues ? "assets/clock_icon.svg" : "assets/icon_info.svg"
                text: qsTr("Cues")
                // Checked while the cues show, so a screen reader hears what the icon shows; the
                // state is the player's: the button shows it again after a toggle and follows it.
                checkable: true
                Binding on checked {
                    value: player.showCues
                }
                onClicked: {
                    player.toggleCues();
                    checked = player.showCues;
                }
            }
        }
    }
}
