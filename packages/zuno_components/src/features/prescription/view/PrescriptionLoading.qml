import QtQuick
import Zuno

// While the exercise or its video loads: the player's frame, and a moving light over the shapes of
// the title card, the count-down, the video, the controls and the footer.
ZunoScaffold {
    backgroundColor: ColorTheme.prescriptionsLight
    foregroundColor: ColorTheme.prescriptionsBackground
    heightTop: 72
    contentTopPadding: 48

    Shimmer {
        anchors.fill: parent
        baseColor: "#E0E0E0"
        highlightColor: "#F5F5F5"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            spacing: 24

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 225
                height: 110
                radius: ColorTheme.kMediumBorderRadiusCircular
                color: "white"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 50
                color: "white"
            }
            Rectangle {
                width: 300
                height: 300
                radius: ColorTheme.kMediumBorderRadiusCircular
                color: "white"
            }
            Rectangle {
                width: 300
                height: 125
                radius: ColorTheme.kMediumBorderRadiusCircular
                color: "white"
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 160
            height: 20
            color: "white"
        }
    }
}
