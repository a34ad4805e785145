pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.HealthScore
import Zuno.Platform

// The movement health score (HealthScorePageController): loading, the error screen, or the
// score and the body-segment flags.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Health Score")

    HealthScorePageController {
        id: controller
    }

    BoundLoader {
        active: controller.phase === PagePhase.Loading
        HealthScoreScreenLoading {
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
        HealthScoreScreenContent {
            anchors.fill: parent
            controller: controller
        }
    }
}
