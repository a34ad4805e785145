import QtQuick
import Zuno
import Zuno.Platform

// The session builder: the loading skeleton, the error page, or the four question tiles.
Item {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Session Builder")

    readonly property Holder questionTiles: Holder {
        name: "sessionBuilderTilesProvider"
    }

    SessionBuilderLoading {
        anchors.fill: parent
        visible: page.questionTiles.loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: page.questionTiles.hasError
    }

    SessionBuilderInput {
        anchors.fill: parent
        visible: page.questionTiles.hasValue && !page.questionTiles.hasError
        tiles: page.questionTiles.hasValue ? page.questionTiles.value : []
    }
}
