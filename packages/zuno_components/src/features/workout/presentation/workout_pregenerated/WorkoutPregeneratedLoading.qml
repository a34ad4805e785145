pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls

// The sessions page while it loads: a title bar and six cards under the moving light.
StackScaffold {
    id: loading

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.orElse(ColorTheme.sessionsBackground, "white")
    heightTop: 100
    showPoweredBy: false
    Accessible.name: qsTr("Loading")

    Shimmer {
        anchors.fill: parent
        baseColor: "#E0E0E0"
        highlightColor: "#F5F5F5"

        Rectangle {
            x: 100
            width: loading.width - 200
            height: 36
            color: "white"
        }

        Grid {
            x: 24
            y: 36 + 36
            columns: 2
            rowSpacing: 24
            columnSpacing: 8

            Repeater {
                model: 6

                Column {
                    spacing: 8

                    Rectangle {
                        width: (loading.width - 48 - 8) / 2
                        height: 180 - 16
                        radius: ColorTheme.kMediumBorderRadiusCircular
                        color: "white"
                    }

                    Rectangle {
                        width: 80
                        height: 8
                        color: "white"
                    }
                }
            }
        }
    }
}
