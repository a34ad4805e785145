import QtQuick
import Zuno
import Zuno.Platform

// "Your Sessions": the ready-made sessions (workoutPregeneratedControllerProvider), loading, the
// error screen, or the content.
Item {
    id: page

    Holder {
        id: sessions
        name: "workoutPregeneratedControllerProvider"
    }

    Holder {
        id: kindHolder
        name: "pregeneratedContentKindProvider"
    }

    Loader {
        anchors.fill: parent
        sourceComponent: sessions.hasError ? errorView : sessions.loading || !sessions.hasValue ? loadingView : contentView
    }

    Component {
        id: loadingView
        WorkoutPregeneratedLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {}
    }

    Component {
        id: contentView
        WorkoutPregeneratedContent {
            workoutPregeneratedState: sessions.value
            contentKind: kindHolder.hasValue ? kindHolder.value : ""
        }
    }
}
