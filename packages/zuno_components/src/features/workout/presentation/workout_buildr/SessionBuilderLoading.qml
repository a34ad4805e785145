import QtQuick
import Zuno.Controls

// The builder's skeleton while its questions load: a bar and four cards under a sweeping sheen.
ZunoScaffold {
    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 100
    appBar: Component {
        Item {
            implicitHeight: back.height
            CustomBackButton {
                id: back
            }
        }
    }

    Shimmer {
        x: 0
        y: 124
        width: parent.width
        height: parent.height - 124

        Column {
            width: parent.width
            spacing: 8

            Rectangle {
                x: 60
                width: parent.width - 120
                height: 30
                color: "white"
            }

            Repeater {
                model: 4
                delegate: Rectangle {
                    x: 24
                    width: parent.width - 48
                    height: 85
                    radius: ColorTheme.kMediumBorderRadiusCircular
                    color: "white"
                }
            }
        }
    }
}
