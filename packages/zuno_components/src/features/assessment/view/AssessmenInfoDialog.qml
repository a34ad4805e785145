import QtQuick
import Zuno.Assessment
import Zuno.Controls
import Zuno.Platform

// The information sheet: the demonstration video and the instruction cues over the footer, on a
// white sheet; a close button over its top edge when the theme asks for one.
Item {
    id: sheet

    property assessmentRecord assessment
    readonly property bool compact: sheet.Window.height > 0 && sheet.Window.height < 670

    // The sheet shows no heading: a screen reader names it after the button that opens it.
    NavigatorRoute.title: qsTr("Info")

    implicitHeight: column.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -20
        radius: 20
        color: "white"
    }

    // Taps on the sheet stay on it.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        Item {
            width: parent.width
            height: 8 + 1.5 + 8
            Rectangle {
                anchors.centerIn: parent
                width: 48
                height: 1.5
                color: "#BDBDBD"
            }
        }

        AssessmentVideo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: sheet.compact ? 200 : 300
            height: width
            url: sheet.assessment.assessmentVideo
        }

        Item {
            width: parent.width
            height: sheet.compact ? 200 : 250
            clip: true

            Flickable {
                anchors.fill: parent
                anchors.topMargin: 16
                contentHeight: cues.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                InstructionsList {
                    id: cues
                    width: parent.width
                    instructions: sheet.assessment.cues
                    indicatorColor: ColorTheme.assessments
                }
            }
        }

        PoweredByBottom {
            width: parent.width
            showShadow: false
        }
    }

    RoundedButton {
        visible: ColorTheme.showAssessmentPreviewCloseIcon
        anchors.right: parent.right
        anchors.rightMargin: 32
        y: -16
        iconSource: "assets/icon_close.svg"
        text: qsTr("Close")
        onClicked: NavigatorRoute.close()
    }
}
