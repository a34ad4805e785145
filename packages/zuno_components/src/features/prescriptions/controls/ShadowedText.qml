import QtQuick
import Zuno

// A text over a copy of itself in the shadow's colour, moved by the shadow's offset (the blur of
// a few units is left out: no shader per text). With hideDropShadow the copy is not drawn.
ZunoText {
    id: label

    property color shadowColor: "#29000000"
    property real shadowX: 0
    property real shadowY: 1

    Text {
        x: label.shadowX
        y: label.shadowY
        z: -1
        width: label.width
        height: label.height
        visible: !ColorTheme.hideDropShadow
        text: label.text
        font: label.font
        color: label.shadowColor
        textFormat: label.textFormat
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrapMode: label.wrapMode
        Accessible.ignored: true
    }
}
