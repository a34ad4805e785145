import QtQuick
import Zuno
import Zuno.Controls
import Zuno.Platform

// The module's screen: the navigator's stack of pages, dialogs and sheets, in the Material style
// of the application theme. While a theme is in its failure the generic error screen covers the
// pages (they stay on the stack for a good theme to come).
Item {
    id: root

    focus: true

    ModuleRootController {
        id: controller
        window: root.Window.window
    }

    NavigatorView {
        anchors.fill: parent
        navigator: controller.navigator
        visible: !controller.themeFailed
        focus: true
    }

    // The system back key over the theme's error screen leaves the module.
    Keys.onPressed: event => event.accepted = controller.keyPressed(event.key)

    // By URL (in the furniture's module), so the error screen and what it is made of load only
    // when a theme fails.
    Loader {
        anchors.fill: parent
        active: controller.themeFailed
        source: "Controls/ErrorScreen.qml"
    }

    // The style the controls inherit (ModuleStyle.qml), loaded when the controller wants it.
    Loader {
        id: style

        active: controller.styleNeeded
        Component.onCompleted: style.setSource("ModuleStyle.qml", {
                                                   "target": root
                                               })
    }
}
