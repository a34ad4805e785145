import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// The session builder (SessionBuilderController): the loading skeleton, the error page, or the
// four question tiles.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Session Builder")

    SessionBuilderController {
        id: controller
    }

    SessionBuilderLoading {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }

    SessionBuilderInput {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Content
        controller: controller
    }
}
