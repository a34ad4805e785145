import QtQuick
import Zuno.Controls
import Zuno.Video

// Announces the next exercise: "GET READY" before the first, "TAKE A REST" before the others.
SessionPauseFrame {
    id: screen

    Column {
        width: parent.width
        spacing: 8

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.labelMedium
            color: ColorTheme.zunoNavy
            text: screen.screen.title
        }

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.headlineMedium
            color: ColorTheme.zunoNavy
            text: screen.screen.name
        }

        // The next exercise's video, muted, in a rounded square.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(300, parent.width)
            height: width
            radius: ColorTheme.kMediumBorderRadiusCircular
            clip: true

            CachedVideoPlayerWidget {
                anchors.fill: parent
                url: screen.screen.videoUrl
            }
        }
    }
}
