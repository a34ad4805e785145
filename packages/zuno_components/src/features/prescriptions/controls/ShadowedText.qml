import QtQuick
import Zuno.Controls

// A text over its blurred drop shadow (TextShadow: a pre-rendered picture, no shader), the
// shadow's offset and blur paired as the module's text shadows are (1 with 2, 3 with 6). With
// hideDropShadow no shadow is drawn.
ZunoText {
    id: label

    property color shadowColor: "#29000000"
    property real shadowX: 0
    property real shadowY: 1
    property real shadowBlur: 2 * label.shadowY

    TextShadow {
        x: label.shadowX - reach
        y: label.shadowY - reach
        z: -1
        visible: !ColorTheme.hideDropShadow
        text: label.text
        font: label.font
        textWidth: label.width
        horizontalAlignment: label.horizontalAlignment
        wrapMode: label.wrapMode
        color: label.shadowColor
        blur: label.shadowBlur
    }
}
