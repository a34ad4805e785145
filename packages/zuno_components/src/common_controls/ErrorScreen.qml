import QtQuick
import Zuno.Controls
import Zuno.Platform

// The generic error screen: "Something went wrong." and "GO BACK", which pops the page when the
// navigator could pop it when the screen was drawn and otherwise leaves the module. It shows no
// details of the failure.
Item {
    id: screen

    readonly property bool couldPopWhenDrawn: NavigatorRoute.index > 0

    // The translucent red lies on white; taps do not reach what is below.
    Rectangle {
        anchors.fill: parent
        color: "white"

        MouseArea {
            anchors.fill: parent
        }
    }

    ZunoScaffold {
        anchors.fill: parent
        backgroundColor: "#1AF05449"
        heightTop: 200
        contentTopPadding: 72

        Column {
            x: 24
            width: parent.width - 48

            AppBarSpacing {}

            RoundedContainer {
                width: parent.width
                height: 230

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 48
                    spacing: 24

                    ZunoText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textStyle: TextTheme.headlineSmall
                        weight: 800
                        color: ColorTheme.zunoNavy
                        text: qsTr("Something went wrong.")
                    }

                    FilledButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width)
                        text: qsTr("GO BACK")
                        onClicked: ModuleActions.back(screen.couldPopWhenDrawn)
                    }
                }
            }
        }
    }
}
