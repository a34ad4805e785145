import QtQuick
import Qt5Compat.GraphicalEffects

// An icon asset drawn in one colour, or in its own colours when `color` is null. The icons are
// single-colour line drawings: only their shape counts.
Item {
    id: icon

    property url source
    property var color: null

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: image
        anchors.fill: parent
        source: icon.source
        sourceSize.width: Math.max(1, icon.width)
        sourceSize.height: Math.max(1, icon.height)
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: icon.color === null
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: ColorTheme.orElse(icon.color, "transparent")
        visible: icon.color !== null
    }
}
