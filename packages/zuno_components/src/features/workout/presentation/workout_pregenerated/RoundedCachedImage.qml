pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls

// A cached picture clipped to rounded corners of `radius`, or the empty-image placeholder when
// there is no address (in a small box only its picture: the message would not fit).
Item {
    id: rounded

    property string imageUrl
    property real radius: ColorTheme.kSmallBorderRadiusCircular

    EmptyImage {
        anchors.fill: parent
        visible: rounded.imageUrl === ""
        radius: rounded.radius
        message: rounded.width < 100 ? "" : qsTr("No image found")
        pictureHeight: rounded.width < 100 ? 32 : 24
    }

    CachedImage {
        anchors.fill: parent
        visible: rounded.imageUrl !== ""
        imageUrl: rounded.imageUrl
        radius: rounded.radius
    }
}
