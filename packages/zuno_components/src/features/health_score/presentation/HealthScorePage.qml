pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The movement health score (healthScoreControllerProvider): loading, the error screen, or the
// score and the body-segment flags.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Health Score")

    Holder {
        id: healthScore
        name: "healthScoreControllerProvider"
    }

    readonly property string shows: healthScore.hasError ? "error"
                                  : healthScore.loading || !healthScore.hasValue ? "loading" : "content"

    BoundLoader {
        active: page.shows === "loading"
        HealthScoreScreenLoading {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: page.shows === "error"
        ErrorScreen {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: page.shows === "content"
        HealthScoreScreenContent {
            anchors.fill: parent
            healthScoreState: healthScore.value
            controller: healthScore
        }
    }
}
