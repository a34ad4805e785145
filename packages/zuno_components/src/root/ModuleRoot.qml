import QtQuick
import Zuno.Platform

// The module's screen: the navigator's stack of pages, dialogs and sheets.
Item {
    id: root

    Holder {
        id: navigatorHolder
        name: "navigatorProvider"
    }

    NavigatorView {
        anchors.fill: parent
        navigator: navigatorHolder.value
    }
}
