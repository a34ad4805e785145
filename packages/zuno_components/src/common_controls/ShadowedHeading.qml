import QtQuick
import Zuno

// A page heading over its drop shadow: `shadowColor` at (`shadowX`, `shadowY`). With
// hideDropShadow the shadow is black without offset or blur, so it is covered by the text
// itself. Drawn as a copy of the text behind it (no shader); the shadow's blur is left out.
Item {
    id: heading

    property alias text: label.text
    property alias textStyle: label.textStyle
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property color shadowColor: "#29000000"
    property real shadowX: 0
    property real shadowY: 3

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        x: ColorTheme.hideDropShadow ? 0 : heading.shadowX
        y: ColorTheme.hideDropShadow ? 0 : heading.shadowY
        width: label.width
        visible: !ColorTheme.hideDropShadow
        text: label.text
        font: label.font
        horizontalAlignment: label.horizontalAlignment
        wrapMode: label.wrapMode
        color: heading.shadowColor
        Accessible.ignored: true
    }

    ZunoText {
        id: label
        width: heading.width
        wrapMode: Text.WordWrap
    }
}
