import QtQuick
import Zuno
import Zuno.Platform

// The movement health score (healthScoreControllerProvider): loading, the error screen, or the
// score and the body-segment flags.
Item {
    id: page

    Holder {
        id: healthScore
        name: "healthScoreControllerProvider"
    }

    Loader {
        anchors.fill: parent
        sourceComponent: healthScore.hasError ? errorView
                       : healthScore.loading || !healthScore.hasValue ? loadingView : contentView
    }

    Component {
        id: loadingView
        HealthScoreScreenLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {}
    }

    Component {
        id: contentView
        HealthScoreScreenContent {
            healthScoreState: healthScore.value
            controller: healthScore
        }
    }
}
