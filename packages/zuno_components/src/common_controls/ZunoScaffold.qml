import QtQuick

// A page frame: the page in `backgroundColor`, a sheet from `heightTop` to the bottom with top
// corners rounded 20 in `foregroundColor` (white when unset), the content over both from
// `contentTopPadding`, the `appBar` row 48 below the top and 24 from the sides, the floating
// action button docked at the bottom centre and the `bottomBar` at the bottom.
Item {
    id: scaffold

    default property alias content: body.data
    property color backgroundColor: AppTheme.scaffoldBackground
    property var foregroundColor: null
    property real heightTop: 200
    property real contentTopPadding: 0
    property Component appBar: null
    property Component bottomBar: null
    property Component floatingActionButton: null

    clip: true

    Rectangle {
        anchors.fill: parent
        color: scaffold.backgroundColor
    }

    // Its bottom corners are below the page's edge.
    Rectangle {
        y: scaffold.heightTop
        width: parent.width
        height: Math.max(0, parent.height - scaffold.heightTop) + radius
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: ColorTheme.orElse(scaffold.foregroundColor, "white")
    }

    // Before the content in the tab order (reading order), drawn over it.
    Loader {
        x: 24
        y: 48
        z: 1
        width: parent.width - 48
        active: scaffold.appBar !== null
        sourceComponent: scaffold.appBar
    }

    Item {
        id: body
        y: scaffold.contentTopPadding
        width: parent.width
        height: parent.height - scaffold.contentTopPadding - bottom.height
    }

    Loader {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: scaffold.bottomBar !== null
        sourceComponent: scaffold.bottomBar
    }

    // Docked: its centre on the bottom bar's top edge, or 16 above the page's bottom.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bottom.height > 0 ? parent.height - bottom.height - height / 2 : parent.height - 16 - height
        active: scaffold.floatingActionButton !== null
        sourceComponent: scaffold.floatingActionButton
    }
}
