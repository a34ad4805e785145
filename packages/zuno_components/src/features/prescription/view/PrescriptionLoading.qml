import QtQuick
import Zuno.Controls

// While the exercise or its video loads: the player's frame, and a moving light over the shapes of
// the title card, the count-down, the video, the controls and the footer.
ZunoScaffold {
    id: loading

    backgroundColor: ColorTheme.prescriptionsLight
    foregroundColor: ColorTheme.prescriptionsBackground
    heightTop: 72
    contentTopPadding: 48

    Shimmer {
        x: (loading.width - 300) / 2
        width: 300
        height: 110 + 50 + 300 + 125 + 3 * 24
        baseColor: "#E0E0E0"
        highlightColor: "#F5F5F5"

        Rectangle {
            x: 37.5
            width: 225
            height: 110
            radius: ColorTheme.kMediumBorderRadiusCircular
            color: "white"
        }
        Rectangle {
            x: 100
            y: 134
            width: 100
            height: 50
            color: "white"
        }
        Rectangle {
            y: 208
            width: 300
            height: 300
            radius: ColorTheme.kMediumBorderRadiusCircular
            color: "white"
        }
        Rectangle {
            y: 532
            width: 300
            height: 125
            radius: ColorTheme.kMediumBorderRadiusCircular
            color: "white"
        }
    }

    Shimmer {
        x: (loading.width - 160) / 2
        y: loading.height - loading.contentTopPadding - 40
        width: 160
        height: 20
        baseColor: "#E0E0E0"
        highlightColor: "#F5F5F5"

        Rectangle {
            width: 160
            height: 20
            color: "white"
        }
    }
}
