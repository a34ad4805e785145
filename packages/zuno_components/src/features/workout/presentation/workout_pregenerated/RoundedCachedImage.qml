import QtQuick
import Qt5Compat.GraphicalEffects
import Zuno

// A cached picture (or the empty-image placeholder) clipped to rounded corners of `radius`.
Item {
    id: rounded

    property alias imageUrl: picture.imageUrl
    property real radius: ColorTheme.kSmallBorderRadiusCircular

    CachedImage {
        id: picture
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: picture.width
                height: picture.height
                radius: rounded.radius
            }
        }
    }
}
