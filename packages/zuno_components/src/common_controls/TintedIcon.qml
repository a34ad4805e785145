import QtQuick
import Zuno.Controls

// An icon asset drawn in one colour, or in its own colours when `color` is null. The icons are
// single-colour line drawings: only their shape counts. The recoloured picture is rendered in
// C++ at the icon's size (IconImages), so it needs no shader of its own.
Item {
    id: icon

    property url source
    property var color: null

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        // Loaded once laid out: every size is a rendering of its own.
        source: icon.width > 0 && icon.height > 0 ? IconImages.source(icon.source, icon.color) : ""
        sourceSize.width: icon.width
        sourceSize.height: icon.height
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        smooth: true
    }
}
