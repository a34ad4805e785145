import QtQuick
import QtQuick.Layouts
import Zuno.Controls

// An exercise of the overview: its picture, its name and an info button.
RoundedContainer {
    id: item

    property string title
    property string imageUrl

    signal pressed

    color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")
    borderRadius: ColorTheme.kSmallBorderRadiusCircular
    implicitHeight: 80

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            radius: ColorTheme.kSmallBorderRadiusCircular
            color: "white"
            clip: true

            CachedImage {
                anchors.centerIn: parent
                width: 55
                height: 55
                imageUrl: item.imageUrl
                fit: Image.PreserveAspectCrop
            }
        }

        ZunoText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textStyle: TextTheme.titleSmall
            color: ColorTheme.zunoNavy
            text: item.title
        }

        RoundedButton {
            iconSource: "assets/icon_info.svg"
            text: qsTr("Info: %1").arg(item.title)
            Accessible.description: item.title
            onClicked: item.pressed()
        }
    }
}
