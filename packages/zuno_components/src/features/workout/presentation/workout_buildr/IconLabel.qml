import QtQuick
import QtQuick.Layouts
import Zuno.Controls

// An icon tinted in the icons colour and, 8 to its right, a label.
RowLayout {
    id: label

    property url asset
    property string label
    property real iconSize: 24
    property bool useTextStyleBodyLarge: false

    spacing: 8

    TintedIcon {
        Layout.preferredWidth: label.iconSize
        Layout.preferredHeight: label.iconSize
        Layout.alignment: Qt.AlignVCenter
        source: label.asset
        color: ColorTheme.iconsColor
    }

    ZunoText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textStyle: label.useTextStyleBodyLarge ? TextTheme.bodyLarge : TextTheme.bodyMedium
        text: label.label
    }
}
