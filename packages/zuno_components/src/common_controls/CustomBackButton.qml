import QtQuick
import Zuno.Controls
import Zuno.Platform

// Pops the page when the navigator could pop it when the button was drawn; on the first page
// of the module it leaves the module (the route's index never changes while it is on the stack).
RoundedButton {
    id: button

    readonly property bool couldPopWhenDrawn: NavigatorRoute.index > 0

    iconSource: "assets/icon_arrow_back.svg"
    text: qsTr("Back")
    onClicked: ModuleActions.back(button.couldPopWhenDrawn)
}
