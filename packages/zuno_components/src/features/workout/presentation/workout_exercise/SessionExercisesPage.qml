pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// The session page: the screen of the session's current state, made afresh for every state.
Item {
    id: page

    SessionExercisesController {
        id: session
    }

    // The session guards its leaving: the system back key asks first.
    NavigatorRoute.handlesBack: session.handlesBack
    NavigatorRoute.onBackRequested: session.systemBack()

    ErrorScreen {
        anchors.fill: parent
        visible: session.kind === SessionExercisesController.Error
    }

    // One screen per state on show: a new serial makes a new screen (timer, player, sound).
    Repeater {
        model: session.kind === SessionExercisesController.ShowPhase ? [session.serial] : []
        delegate: WorkoutSessionShowPhaseScreen {
            required property int modelData
            width: page.width
            height: page.height
            serial: modelData
        }
    }
    Repeater {
        model: session.kind === SessionExercisesController.ComingUp ? [session.serial] : []
        delegate: WorkoutSessionComingUpScreen {
            required property int modelData
            width: page.width
            height: page.height
            serial: modelData
        }
    }
    Repeater {
        model: session.kind === SessionExercisesController.ShowExercise ? [session.serial] : []
        delegate: WorkoutSessionShowExerciseScreen {
            required property int modelData
            width: page.width
            height: page.height
            serial: modelData
        }
    }
    Repeater {
        model: session.kind === SessionExercisesController.SessionComplete ? [session.serial] : []
        delegate: WorkoutSessionCompleteScreen {
            required property int modelData
            width: page.width
            height: page.height
            serial: modelData
        }
    }
}
