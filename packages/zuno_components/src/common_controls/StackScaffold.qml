import QtQuick
import Zuno

// A page frame with a back button: the page in `backgroundColor`, a sheet from 200 below the top
// with top corners rounded 20 in `foregroundColor`, the content from 72 below the top, and a row
// 72 high, 36 below the top and 24 from the sides, holding the back button. No footer.
// `heightTop` and `showPoweredBy` are taken and change nothing: the sheet is always at 200.
Item {
    id: scaffold

    default property alias content: body.data
    property color backgroundColor: AppTheme.scaffoldBackground
    property var foregroundColor: null
    property real heightTop: 200
    property bool showPoweredBy: false

    clip: true

    Rectangle {
        anchors.fill: parent
        color: scaffold.backgroundColor
    }

    Rectangle {
        y: 200
        width: parent.width
        height: Math.max(0, parent.height - 200) + radius
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: ColorTheme.orElse(scaffold.foregroundColor, "white")
    }

    Item {
        id: body
        y: 72
        width: parent.width
        height: parent.height - 72
    }

    Item {
        x: 24
        y: 36
        width: parent.width - 48
        height: 72

        CustomBackButton {
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
