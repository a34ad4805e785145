import QtQuick
import Zuno.Controls

// The health score page while it loads: the title, the card, a bar and four boxes under the
// moving light.
StackScaffold {
    id: loading

    backgroundColor: ColorTheme.healthScoreLight
    foregroundColor: ColorTheme.orElse(ColorTheme.healthScoreBackground, "white")
    heightTop: 100
    showPoweredBy: false

    Shimmer {
        anchors.fill: parent

        Column {
            width: loading.width

            TitlePlaceholder {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item {
                width: 1
                height: 24
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 275
                height: 245
                radius: ColorTheme.kSmallBorderRadiusCircular
                color: "white"
            }

            Item {
                width: 1
                height: 48
            }

            Rectangle {
                x: 24
                width: 200
                height: 24
                color: "white"
            }

            Item {
                width: 1
                height: 16
            }

            Column {
                x: 24
                spacing: 8

                Repeater {
                    model: 4

                    Rectangle {
                        width: 110
                        height: 50
                        radius: ColorTheme.kSmallBorderRadiusCircular
                        color: "white"
                    }
                }
            }
        }
    }
}
