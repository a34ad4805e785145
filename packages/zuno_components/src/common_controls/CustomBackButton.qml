import QtQuick
import QtQuick.Controls
import Zuno
import Zuno.Platform

// Pops the page when the navigator could pop it when the button was drawn; on the first page
// of the module it leaves the module.
RoundButton {
    id: button
    readonly property bool couldPopWhenDrawn: NavigatorRoute.index > 0

    text: "‹"
    Accessible.name: "Back"
    onClicked: ModuleActions.back(couldPopWhenDrawn)
}
