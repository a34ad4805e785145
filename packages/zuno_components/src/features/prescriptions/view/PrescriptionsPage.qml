import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Prescriptions

// The prescribed exercises per body segment (PrescriptionsController): the loading list, the
// generic error screen, or the sections, each tile with its place in the list.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Prescriptions")

    PrescriptionsController {
        id: controller
    }

    PrescriptionsLoadingList {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }

    PrescriptionsContentList {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Content
        bodySegmentExercises: controller.sections
        empty: controller.empty
        onOpen: index => controller.openPrescription(index)
    }
}
