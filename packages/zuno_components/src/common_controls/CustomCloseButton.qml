import QtQuick
import Zuno.Controls

// The round close button of pages without an app bar: leaves the module.
RoundedButton {
    iconSource: "assets/icon_close.svg"
    text: qsTr("Close")
    onClicked: ModuleActions.exitSDK()
}
