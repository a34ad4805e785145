import QtQuick

// Stands in for a page that is not built yet: its route name and a way back.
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
