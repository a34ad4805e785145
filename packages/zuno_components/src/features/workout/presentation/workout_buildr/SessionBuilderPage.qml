import QtQuick
import Zuno
import Zuno.Platform

// The session builder: the loading skeleton, the error page, or the four question tiles.
Item {
    id: page

    Holder {
        id: questionTiles
        name: "sessionBuilderTilesProvider"
    }

    SessionBuilderLoading {
        anchors.fill: parent
        visible: questionTiles.loading
    }

    ErrorScreen {
        anchors.fill: parent
        visible: questionTiles.hasError
    }

    Loader {
        anchors.fill: parent
        active: questionTiles.hasValue && !questionTiles.hasError
        sourceComponent: SessionBuilderInput {
            tiles: questionTiles.value
        }
    }
}
