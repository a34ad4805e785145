pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// "Your Sessions" (SessionsController): loading, the error screen, or the content.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Your Sessions")

    SessionsController {
        id: controller
    }

    BoundLoader {
        active: controller.phase === PagePhase.Loading
        WorkoutPregeneratedLoading {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: controller.phase === PagePhase.Error
        ErrorScreen {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: controller.phase === PagePhase.Content
        WorkoutPregeneratedContent {
            anchors.fill: parent
            controller: controller
        }
    }
}
