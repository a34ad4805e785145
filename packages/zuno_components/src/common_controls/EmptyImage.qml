import QtQuick

// Stands in for a missing picture: "No image found" over the empty picture, on zunoBeige.
Rectangle {
    id: placeholder

    property string message: qsTr("No image found")
    property real pictureHeight: 24

    implicitWidth: 200
    implicitHeight: 150
    radius: ColorTheme.kSmallBorderRadiusCircular
    color: ColorTheme.zunoBeige

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 8

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.titleSmall
            text: placeholder.message
            // A small box shows no message: no empty label for a screen reader either.
            Accessible.ignored: placeholder.message === ""
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: placeholder.pictureHeight
            width: height
            sourceSize.width: width
            sourceSize.height: height
            source: "assets/empty_video.svg"
            fillMode: Image.PreserveAspectFit
        }
    }
}
