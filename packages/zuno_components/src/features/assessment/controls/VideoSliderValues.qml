import QtQuick
import Zuno.Assessment
import Zuno.Platform
import Zuno.Video

// The demonstration video held at a frame the user scrubs to: a slider from 0 to the video's
// length in whole seconds; a finished drag reports the second as text and shows that frame. The
// video never plays. It comes from the download cache when a copy is there, else it streams
// while a copy downloads. Empty until the video is ready (and for good when it cannot be
// prepared). A stored answer (`selectedValue`) is the second it starts at, once its length is
// known; else 0.
Column {
    id: scrub

    property assessmentRecord assessment
    property string selectedValue
    property bool compact: false
    property int position: 0

    signal picked(string value)

    readonly property string videoUrl: scrub.assessment.assessmentVideo
    readonly property bool ready: controller.initialized && !controller.hasError
    readonly property int seconds: AssessmentSliders.videoMaximum(controller.duration)
    readonly property alias controller: controller

    spacing: 30

    CachedFileLookup {
        id: cached
        url: scrub.videoUrl
    }

    // Muted and held: the clip is only scrubbed, never heard or played on.
    VideoController {
        id: controller
        url: scrub.videoUrl
        looping: false
        volume: 0
        audible: false
    }

    VideoSurface {
        id: surface
        visible: scrub.ready
        width: scrub.width
        height: scrub.ready ? implicitHeight : 0
        controller: controller
    }

    CustomSlider {
        visible: scrub.ready
        width: parent.width
        min: 0
        max: scrub.seconds
        requested: scrub.position
        Accessible.name: qsTr("Seconds")
        onDragCompleted: position => scrub.land(position)
    }

    // The slider's range is known once the clip's length is (a clip under a second has only 0).
    readonly property bool measured: scrub.ready && scrub.seconds > 0
    onMeasuredChanged: if (scrub.measured)
        scrub.startAtStoredSecond()
    function startAtStoredSecond(): void {
        const second = AssessmentSliders.videoSecond(StoredAnswer.videoSecond(scrub.selectedValue), scrub.seconds);
        if (second <= 0)
            return;
        scrub.position = second;
        controller.seekTo(second * 1000);
    }

    function land(position: real): void {
        scrub.position = AssessmentSliders.videoSecond(position, scrub.seconds);
        controller.seekTo(scrub.position * 1000);
        scrub.picked(AssessmentSliders.videoAnswer(scrub.position));
    }

    // The player is prepared once the cache has answered (a copy, none, or a cache that cannot
    // be had: then the clip streams).
    readonly property bool answered: scrub.videoUrl !== "" && cached.phase !== PagePhase.Loading
    onAnsweredChanged: scrub.prepare()
    Component.onCompleted: scrub.prepare()
    function prepare(): void {
        if (!scrub.answered || controller.initialized || controller.hasError)
            return;
        // Set here, not bound: the source is fixed when the player is prepared.
        controller.cachedFile = cached.phase === PagePhase.Content ? cached.file : null;
        controller.initialize();
        controller.showFirstFrame();
    }
    Component.onDestruction: controller.dispose()
}
