import QtQuick
import Zuno
import Zuno.Platform

// The prescribed exercises per body segment: the loading list, the generic error screen, or the
// sections (prescriptionSectionsProvider, which gives each tile its place in the list).
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Prescriptions")

    Holder {
        id: sections
        name: "prescriptionSectionsProvider"
    }

    PrescriptionsLoadingList {
        anchors.fill: parent
        visible: sections.loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: sections.hasError
    }

    PrescriptionsContentList {
        anchors.fill: parent
        visible: sections.hasValue && !sections.hasError && !sections.loading
        bodySegmentExercises: sections.model
        empty: !sections.hasValue || sections.value.length === 0
        onOpen: (index, prescribedExerciseId) => sections.invoke("openPrescription",
                                                                 [index, prescribedExerciseId])
    }
}
