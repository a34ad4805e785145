pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Prescription

// The page of the route "prescription": the exercise by id (PrescriptionPageController), then
// its player at the page's position.
Item {
    id: page

    // The position in the flattened list; -1: none.
    property int index: -1
    property double prescribedExerciseId

    // What a screen reader says when the page arrives: the exercise it shows.
    NavigatorRoute.title: controller.title

    PrescriptionPageController {
        id: controller
        prescribedExerciseId: page.prescribedExerciseId
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }

    BoundLoader {
        active: controller.phase === PagePhase.Content
        PrescriptionScreen {
            anchors.fill: parent
            prescribedExercise: controller.prescribedExercise
            index: page.index
        }
    }
}
