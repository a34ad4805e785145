import QtQuick

// The footer: "Powered by" and the small logo, centred, 60 high with 16 of space at its bottom.
Rectangle {
    id: footer

    property bool showShadow: false
    property var backgroundColor: null

    implicitWidth: 375
    implicitHeight: 60
    color: ColorTheme.orElse(footer.backgroundColor, "white")

    ZunoShadow {
        target: footer
        kind: "container"
        hidden: !footer.showShadow || ColorTheme.hideDropShadow
        z: -1
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -8
        spacing: 4

        ZunoText {
            anchors.verticalCenter: parent.verticalCenter
            textStyle: TextTheme.bodyMedium
            text: qsTr("Powered by")
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: height * implicitWidth / Math.max(1, implicitHeight)
            source: "assets/zuno_logo_small.png"
            // Decoded at the size it is shown, in device pixels, instead of mipmapped: a mipmap
            // chain costs texture memory and, on software renderers, a long first frame.
            sourceSize.height: 16 * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("zuno")
        }
    }
}
