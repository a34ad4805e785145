import QtQuick
import Zuno
import Zuno.Platform

// The assessments list (assessmentsProvider): the loading list on the first load and after a
// new user, the error screen on failure, the tiles otherwise (also while a refresh runs).
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Assessments")

    Holder {
        id: list
        name: "assessmentsProvider"
    }

    AssessmentsLoadingList {
        anchors.fill: parent
        visible: list.loading
    }

    AssessmentsContentList {
        anchors.fill: parent
        visible: list.hasValue && !list.hasError
        onOpenTile: (category, tile) => list.invoke("openTile", [category, tile])
    }

    ErrorScreen {
        anchors.fill: parent
        visible: list.hasError
    }
}
