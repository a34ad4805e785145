import QtQuick
import Zuno.Controls

// A page the UI tests push where any page will do: its route name and a way back, and no server.
Rectangle {
    id: page
    required property string routeName
    color: "white"

    CustomBackButton {
        x: 24
        y: 48
    }

    ZunoText {
        anchors.centerIn: parent
        textStyle: TextTheme.headlineSmall
        color: ColorTheme.zunoNavy
        text: page.routeName
    }
}
