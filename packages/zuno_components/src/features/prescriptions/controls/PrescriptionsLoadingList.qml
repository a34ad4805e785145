import QtQuick
import Zuno.Controls

// While the list loads: the list's frame, and a moving light over the shapes of the title, the
// intro and three rows of cards.
ZunoScaffold {
    backgroundColor: ColorTheme.prescriptionsLight
    foregroundColor: ColorTheme.prescriptionsBackground
    heightTop: 220
    contentTopPadding: 72

    appBar: Component {
        Item {
            implicitHeight: back.height
            CustomBackButton {
                id: back
            }
        }
    }

    Shimmer {
        x: 24
        y: 91
        width: parent.width - 48
        height: parent.height - y
        baseColor: "#E0E0E0"
        highlightColor: "#F5F5F5"
        clip: true

        Column {
            width: parent.width
            spacing: 8

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 36
                color: "white"
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 250
                height: 16
                color: "white"
            }

            Item {
                width: 1
                height: 28
            }

            Column {
                spacing: 36

                GridContentPlaceholder {}
                GridContentPlaceholder {}
                GridContentPlaceholder {}
            }
        }
    }
}
