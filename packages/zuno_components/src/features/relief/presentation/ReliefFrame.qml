import QtQuick
import Zuno.Controls

// The frame of the relief welcome and success pages: the close button, the placeholder picture,
// a title and a message on assessmentsLight, and the page's buttons at the bottom.
Rectangle {
    id: frame

    default property alias buttons: bottom.data
    property string title
    property string message
    property bool centred: true

    color: ColorTheme.assessmentsLight

    Item {
        // The device's safe area: the whole window on the platforms we run on.
        anchors.fill: parent

        CustomCloseButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
        }

        Column {
            id: column
            y: 24 + 35 + 64
            width: parent.width

            RoundedContainer {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180

                Image {
                    anchors.fill: parent
                    anchors.margins: 16
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "assets/empty_image.svg"
                }
            }

            Item {
                width: 1
                height: Math.max(24, Math.min(176, frame.height - column.y - 180 - bottom.height - 180))
            }

            ZunoText {
                x: 24
                width: parent.width - 48
                horizontalAlignment: frame.centred ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                textStyle: TextTheme.headlineLarge
                color: ColorTheme.zunoNavy
                text: frame.title
            }

            Item {
                width: 1
                height: 16
            }

            ZunoText {
                x: 24
                width: parent.width - 48
                horizontalAlignment: frame.centred ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                text: frame.message
            }
        }

        Column {
            id: bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: parent.width
            spacing: 8
        }
    }
}
