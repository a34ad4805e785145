pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The session page: the screen of the session's current state, made afresh for every state.
Item {
    id: page

    readonly property var screenFiles: ({
            "showPhase": "WorkoutSessionShowPhaseScreen.qml",
            "comingUp": "WorkoutSessionComingUpScreen.qml",
            "showExercise": "WorkoutSessionShowExerciseScreen.qml",
            "sessionComplete": "WorkoutSessionCompleteScreen.qml"
        })
    readonly property Holder screen: Holder {
        name: "workoutSessionScreenProvider"
    }

    // The session guards its leaving: the system back key asks first.
    NavigatorRoute.handlesBack: page.screen.hasValue && !page.screen.hasError
    NavigatorRoute.onBackRequested: page.screen.invoke("systemBack", [page.screen.value.serial])

    ErrorScreen {
        anchors.fill: parent
        visible: page.screen.hasError
    }

    // One delegate per state on show: a new serial makes a new screen (timer, player, sound).
    Repeater {
        model: page.screen.hasValue && !page.screen.hasError ? [page.screen.value] : []

        delegate: Loader {
            id: current
            required property var modelData
            width: page.width
            height: page.height
            Component.onCompleted: current.setSource(Qt.resolvedUrl(page.screenFiles[current.modelData.kind]), {
                "screen": current.modelData,
                "actions": page.screen
            })
        }
    }
}
