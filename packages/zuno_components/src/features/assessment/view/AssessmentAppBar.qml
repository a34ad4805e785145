import QtQuick
import Zuno.Controls

// The row over an assessment: a button at each side and the title in a white box between.
Item {
    id: bar

    property string title
    default property alias leading: leadingHolder.data
    property alias trailing: trailingHolder.data

    implicitHeight: 44

    Item {
        id: leadingHolder
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(label.implicitWidth + 32, bar.width - 2 * (35 + 12))
        height: label.implicitHeight + 32 > 44 ? 44 : label.implicitHeight + 32
        radius: 10
        color: "white"

        ZunoText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: TextTheme.titleMedium
            color: ColorTheme.orElse(ColorTheme.assessmentLabelMedium, ColorTheme.assessments)
            text: bar.title
        }
    }

    Item {
        id: trailingHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
    }
}
