import QtQuick

// The open state of a panel: a check mark in `expandedColor` when open, a chevron in `color`
// when closed; 16 at its sides, 24 above and below.
Item {
    id: icon

    property bool isExpanded: false
    property real size: 35
    property color color: ColorTheme.iconsColor
    property color expandedColor: ColorTheme.iconsColor

    implicitWidth: icon.size + 32
    implicitHeight: icon.size + 48

    TintedIcon {
        x: 16
        y: 24
        width: icon.size
        height: icon.size
        source: icon.isExpanded ? "assets/icon_check.svg" : "assets/icon_arrow_down.svg"
        color: icon.isExpanded ? icon.expandedColor : icon.color
    }
}
