import QtQuick
import Zuno.Controls

// A page heading over its drop shadow: `shadowColor` at (`shadowX`, `shadowY`), blurred by
// `shadowBlur` (the module's text shadows pair an offset of 1 with a blur of 2, and 3 with 6).
// The blur is a pre-rendered picture (TextShadow), no shader. With hideDropShadow the shadow is
// black without offset or blur, covered by the text itself: none is drawn.
Item {
    id: heading

    property alias text: label.text
    property alias textStyle: label.textStyle
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias wrapMode: label.wrapMode
    property color shadowColor: "#29000000"
    property real shadowX: 0
    property real shadowY: 3
    property real shadowBlur: 2 * heading.shadowY
    // Off where an item around it names what it shows for a screen reader.
    property bool readAloud: true

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    TextShadow {
        x: heading.shadowX - reach
        y: heading.shadowY - reach
        visible: !ColorTheme.hideDropShadow
        text: label.text
        font: label.font
        textWidth: label.width
        horizontalAlignment: label.horizontalAlignment
        wrapMode: label.wrapMode
        color: heading.shadowColor
        blur: heading.shadowBlur
    }

    ZunoText {
        id: label
        width: heading.width
        wrapMode: Text.WordWrap
        Accessible.ignored: !heading.readAloud
        Accessible.name: heading.readAloud ? label.text : ""
    }
}
