import QtQuick
import QtQuick.Controls.Material
import Zuno.Controls
import Zuno.Platform

// "SEE ALL" with a down arrow, or "SEE LESS" with an up arrow while `expanded`: 95 wide.
Button {
    id: button

    property bool expanded: false

    text: button.expanded ? qsTr("SEE LESS") : qsTr("SEE ALL")
    implicitWidth: 95
    implicitHeight: 36
    flat: true
    padding: 0
    Accessible.name: button.text
    AccessibleState.expandable: true
    AccessibleState.expanded: button.expanded
    // A screen reader's activation is a tap.
    Accessible.onPressAction: ViewActions.activate(button)
    font.family: TextTheme.labelMedium.family
    font.pixelSize: TextTheme.labelMedium.pixelSize
    font.weight: TextTheme.labelMedium.weight
    font.capitalization: Font.MixedCase

    contentItem: Row {
        spacing: 4
        layoutDirection: Qt.LeftToRight

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: ColorTheme.zunoNavy
        }

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: button.expanded ? "assets/icon_arrow_up.svg" : "assets/icon_arrow_down.svg"
            color: ColorTheme.iconsColor
        }
    }

    background: Item {}
}
