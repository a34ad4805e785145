import QtQuick
import Zuno.Platform

// The leave confirmation, the content of a dialog (ZunoDialog): the title, the text, a filled
// button that closes the dialog with "confirm" and a text button that closes it with "cancel";
// the one who opened the dialog decides what each means.
Item {
    id: view

    property string title: qsTr("Leave without finishing?")
    property string content
    property string confirmText: qsTr("Stay and Finish")
    property string cancelText: qsTr("Leave Anyway")
    property color colorActions: AppTheme.primary
    property color colorTexts: ColorTheme.zunoNavy
    property var confirmResult: "confirm"
    property var cancelResult: "cancel"

    implicitWidth: 295
    implicitHeight: column.implicitHeight + 2 * 24

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.headlineMedium
            color: view.colorTexts
            text: view.title
        }

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyLarge
            text: view.content
        }

        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            backgroundColor: view.colorActions
            text: view.confirmText
            onClicked: NavigatorRoute.close(view.confirmResult)
        }

        TextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            textColor: view.colorActions
            text: view.cancelText
            onClicked: NavigatorRoute.close(view.cancelResult)
        }
    }
}
