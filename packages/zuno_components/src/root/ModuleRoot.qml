import QtQuick
import Zuno.Controls
import Zuno.Platform

// The module's screen: the navigator's stack of pages, dialogs and sheets, in the Material style
// of the application theme. While a theme is in its failure the generic error screen covers the
// pages (they stay on the stack for a good theme to come).
Item {
    id: root

    // The first frame is on the screen.
    property bool painted: false

    focus: true

    readonly property Navigator navigator: navigatorHolder.value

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
        focus: true
    }

    // The system back key on the first page, or over the theme's error screen (whose "GO BACK"
    // leaves too): the module is left with the counters sent.
    Connections {
        target: root.navigator

        function onLeaveRequested() {
            ModuleActions.exitSDK();
        }
    }
    Keys.onPressed: event => {
        if (appTheme.hasError && (event.key === Qt.Key_Back || event.key === Qt.Key_Escape)) {
            ModuleActions.exitSDK();
            event.accepted = true;
        }
    }

    // By URL (in the furniture's module), so the error screen and what it is made of load only
    // when a theme fails.
    Loader {
        anchors.fill: parent
        active: appTheme.hasError
        source: "Controls/ErrorScreen.qml"
    }

    // The style the controls inherit (ModuleStyle.qml). The directory page has no control: while
    // it is all there is on the screen, the style and the controls' modules load once its first
    // frame is shown rather than before it.
    Loader {
        id: style

        readonly property Navigator navigator: navigatorHolder.value

        active: root.painted || appTheme.hasError
                || (style.navigator !== null && (style.navigator.depth > 1 || style.navigator.topName !== "directory"))
        Component.onCompleted: style.setSource("ModuleStyle.qml", {
                                                   "target": root
                                               })
    }

    Connections {
        target: root.Window.window
        enabled: !root.painted

        function onFrameSwapped() {
            afterFirstFrame.start();
        }
    }

    // The next turn of the event loop: what waited for the first frame starts after it is shown.
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: root.painted = true
    }
}
