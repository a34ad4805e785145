import QtQuick
import Zuno.Controls

// The completion dialogs' page: the name and "Complete" on a white card, the picture between two
// white tabs with the completed mark, then the dialog's buttons at the bottom.
Rectangle {
    id: layout

    property string name
    default property alias picture: frame.data
    property alias buttons: buttonsHolder.data

    color: ColorTheme.orElse(ColorTheme.assessmentCompleteBackground, ColorTheme.assessmentsLight)

    // Taps stay on the dialog.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: top
        y: 16 + 32
        width: parent.width

        RoundedContainer {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(335, layout.width - 48)
            height: card.implicitHeight + 48

            Column {
                id: card
                y: 24
                width: parent.width
                spacing: 8

                ZunoText {
                    width: parent.width - 32
                    x: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.titleMedium
                    color: ColorTheme.orElse(ColorTheme.assessmentLabelMedium, ColorTheme.assessments)
                    text: layout.name.toUpperCase()
                }

                ZunoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.headlineLarge
                    color: ColorTheme.zunoBlack
                    text: qsTr("Complete")
                }
            }
        }

        Item {
            width: 1
            height: 100 * Math.min(1, layout.height / 812)
        }

        Item {
            width: parent.width
            height: 273 + 16

            Tab {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                leftSide: true
            }

            RoundedContainer {
                anchors.centerIn: parent
                width: 285
                height: 273

                Item {
                    id: frame
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                }

                IconStatus {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -8
                    size: 35
                }
            }

            Tab {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                leftSide: false
            }
        }
    }

    Column {
        id: buttonsHolder
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }

    // A white tab at the page's edge, its inner corners rounded.
    component Tab: Item {
        id: tab
        property bool leftSide: true
        width: 25
        height: 265
        clip: true

        ZunoShadow {
            target: shape
            targetRadius: 20
            kind: "container"
        }
        Rectangle {
            id: shape
            x: tab.leftSide ? -20 : 0
            width: 45
            height: parent.height
            radius: 20
            color: "white"
        }
    }
}
