import QtQuick
import Zuno.Controls

// The list's skeleton: a bar where the header will be and five rows, under the moving light.
ZunoScaffold {
    id: scaffold

    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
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

    Column {
        x: 24
        width: parent.width - 48

        AppBarSpacing {}

        Shimmer {
            width: parent.width
            height: skeleton.implicitHeight
            baseColor: "#E0E0E0"
            highlightColor: "#F5F5F5"

            Column {
                id: skeleton
                width: parent.width
                spacing: 24

                Rectangle {
                    x: 100 - 24
                    width: parent.width - 2 * (100 - 24)
                    height: 36
                    color: "white"
                }

                Column {
                    Repeater {
                        model: 5
                        delegate: ListTileContentPlaceholder {}
                    }
                }
            }
        }
    }
}
