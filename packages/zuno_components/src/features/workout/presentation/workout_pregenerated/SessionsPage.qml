pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// "Your Sessions": the ready-made sessions (workoutPregeneratedControllerProvider), loading, the
// error screen, or the content.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Your Sessions")

    Holder {
        id: sessions
        name: "workoutPregeneratedControllerProvider"
    }

    Holder {
        id: kindHolder
        name: "pregeneratedContentKindProvider"
    }

    readonly property string shows: sessions.hasError ? "error"
                                  : sessions.loading || !sessions.hasValue ? "loading" : "content"

    BoundLoader {
        active: page.shows === "loading"
        WorkoutPregeneratedLoading {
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
        WorkoutPregeneratedContent {
            anchors.fill: parent
            workoutPregeneratedState: sessions.value
            contentKind: kindHolder.hasValue ? kindHolder.value : ""
        }
    }
}
