import QtQuick
import QtQuick.Controls.Material

// A network picture through the download cache, fitted by `fit`: a spinner while it loads, an
// error mark when it fails, and EmptyImage when there is no address. A `radius` rounds its
// corners (the picture is cropped to the item's shape when it is decoded, so it is drawn as it is).
Item {
    id: picture

    property string imageUrl
    property int fit: Image.PreserveAspectCrop
    property real radius: 0

    implicitWidth: 200
    implicitHeight: 150

    EmptyImage {
        anchors.fill: parent
        visible: picture.imageUrl === ""
    }

    Image {
        id: image
        anchors.fill: parent
        visible: picture.imageUrl !== ""
        // Decoded at the size shown, once that size is known (a first request at full size would
        // decode every picture at its largest).
        source: picture.imageUrl === "" || width <= 0 || height <= 0 ? ""
                : "image://zunocache/" + encodeURIComponent(picture.imageUrl)
                  + (picture.radius > 0 ? "?radius=" + Math.round(picture.radius * Screen.devicePixelRatio) : "")
        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
        fillMode: picture.fit
        asynchronous: true
        // Only these modes draw outside the item; a clip costs a batch of its own.
        clip: picture.fit === Image.PreserveAspectCrop || picture.fit === Image.Pad
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: visible
        visible: picture.imageUrl !== "" && (image.status === Image.Loading || image.source == "")
        Material.accent: AppTheme.primary
    }

    // The error mark: a round "!" in zunoGrey.
    Rectangle {
        anchors.centerIn: parent
        visible: picture.imageUrl !== "" && image.status === Image.Error
        width: 24
        height: 24
        radius: 12
        color: ColorTheme.zunoGrey
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Image not available")

        Text {
            anchors.centerIn: parent
            text: qsTr("!")
            color: "white"
            font.family: TextTheme.titleSmall.family
            font.pixelSize: 16
            font.weight: Font.ExtraBold
        }
    }
}
