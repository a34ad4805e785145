import QtQuick
import QtQuick.Controls.Material
import Zuno
import Zuno.Platform

// The current step of a relief flow (reliefStepProvider): the spinner while a step loads, the
// error screen, the assessment, the exercise, the infographic, or the success page once the
// server says the flow is over. Steps replace one another here; nothing is pushed.
Item {
    id: page

    property double reliefId

    Holder {
        id: controller
        name: "reliefFlowControllerProvider"
        argument: page.reliefId
    }

    Holder {
        id: step
        name: "reliefStepProvider"
        argument: page.reliefId
    }

    readonly property string kind: step.hasValue ? step.value.kind : "loading"

    Loader {
        anchors.fill: parent
        sourceComponent: page.kind === "error" ? errorView
                       : page.kind === "success" ? successView
                       : page.kind === "assessment" ? assessmentView
                       : page.kind === "prescription" ? prescriptionView
                       : page.kind === "infographic" ? infographicView : loadingView
    }

    Component {
        id: loadingView

        Rectangle {
            color: "white"

            BusyIndicator {
                anchors.centerIn: parent
                running: true
                Material.accent: AppTheme.primary
                Accessible.name: "Loading"
            }
        }
    }

    Component {
        id: errorView
        ErrorScreen {}
    }

    Component {
        id: successView
        ReliefFlowSuccessPage {
            onTryAnotherMove: controller.invoke("restart")
        }
    }

    Component {
        id: assessmentView
        ReliefAssessment {
            reliefId: page.reliefId
            assessmentId: step.value.id
            onFinished: values => controller.invoke("fetchNextPage", [values])
        }
    }

    Component {
        id: prescriptionView
        ReliefPrescription {
            reliefId: page.reliefId
            prescribedExerciseId: step.value.id
            onFinished: controller.invoke("fetchNextPage", [])
        }
    }

    Component {
        id: infographicView
        ReliefInfographic {
            onContinueFlow: controller.invoke("fetchNextPage", [])
        }
    }
}
