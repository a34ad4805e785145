import QtQuick

// A page frame with a back button: the page in `backgroundColor`, a sheet from 200 below the top
// with top corners rounded 20 in `foregroundColor`, the content from 72 below the top, and a row
// 72 high, 36 below the top and 24 from the sides, holding the back button. No footer.
// `heightTop` and `showPoweredBy` are taken and change nothing: the sheet is always at 200.
Item {
    id: scaffold

    default property alias content: frame.content
    property alias backgroundColor: frame.backgroundColor
    property alias foregroundColor: frame.foregroundColor
    property real heightTop: 200
    property bool showPoweredBy: false

    // Before the content in the tab order (reading order), drawn over it.
    Item {
        x: 24
        y: 36
        z: 1
        width: parent.width - 48
        height: 72

        CustomBackButton {
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ZunoScaffold {
        id: frame
        anchors.fill: parent
        heightTop: 200
        contentTopPadding: 72
    }
}
