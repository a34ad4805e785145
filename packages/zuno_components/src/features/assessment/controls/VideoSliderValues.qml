import QtQuick
import QtMultimedia
import Zuno

// The demonstration video held at a frame the user scrubs to: a slider from 0 to the video's
// length in whole seconds; a finished drag reports the second as text and shows that frame. The
// video never plays. Empty until the video is ready (and for good when it cannot be prepared).
Column {
    id: scrub

    property var assessment
    property string selectedValue // not used: the slider starts at 0
    property bool compact: false
    property int position: 0

    signal picked(string value)

    readonly property string videoUrl: scrub.assessment ? scrub.assessment.assessmentVideo : ""
    readonly property bool ready: player.mediaStatus === MediaPlayer.LoadedMedia
                                  || player.mediaStatus === MediaPlayer.BufferedMedia
                                  || player.mediaStatus === MediaPlayer.EndOfMedia
    // The length in whole seconds, fractions dropped.
    property int seconds: 0

    spacing: 30

    MediaPlayer {
        id: player
        source: scrub.videoUrl
        // No audio output: the clip is only scrubbed, never heard.
        videoOutput: output
        onDurationChanged: scrub.seconds = Math.floor(player.duration / 1000)
        // The first frame is shown by starting the player and holding it at once.
        onMediaStatusChanged: if (player.mediaStatus === MediaPlayer.LoadedMedia && !scrub.primed) {
            scrub.primed = true;
            player.play();
        }
        onPlaybackStateChanged: if (player.playbackState === MediaPlayer.PlayingState) {
            player.pause();
            player.position = scrub.position * 1000;
        }
    }
    property bool primed: false

    VideoOutput {
        id: output
        visible: scrub.ready
        width: scrub.width
        height: !scrub.ready ? 0 : sourceRect.width > 0 ? scrub.width * sourceRect.height / sourceRect.width
                                                        : scrub.width * 9 / 16
        fillMode: VideoOutput.PreserveAspectFit
    }

    CustomSlider {
        visible: scrub.ready
        width: parent.width
        min: 0
        max: Math.max(0, scrub.seconds)
        value: scrub.position
        Accessible.name: "Seconds"
        onDragCompleted: position => {
            scrub.position = Math.trunc(position);
            player.position = scrub.position * 1000;
            scrub.picked(String(scrub.position));
        }
    }
}
