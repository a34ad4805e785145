import QtQuick
import QtQuick.Controls.Material
import Zuno
import Zuno.Platform

// The module's screen: the navigator's stack of pages, dialogs and sheets, in the Material style
// of the application theme. While a theme is in its failure the generic error screen covers the
// pages (they stay on the stack for a good theme to come).
Item {
    id: root

    Material.theme: Material.Light
    Material.primary: AppTheme.primary
    Material.accent: AppTheme.primary
    Material.foreground: ColorTheme.zunoBlack
    Material.background: AppTheme.scaffoldBackground

    Holder {
        id: navigatorHolder
        name: "navigatorProvider"
    }

    Holder {
        id: appTheme
        name: "appThemeProvider"
    }

    NavigatorView {
        anchors.fill: parent
        navigator: navigatorHolder.value
        visible: !appTheme.hasError
    }

    // By URL, so the error screen and what it is made of load only when a theme fails.
    Loader {
        anchors.fill: parent
        active: appTheme.hasError
        source: "ErrorScreen.qml"
    }
}
