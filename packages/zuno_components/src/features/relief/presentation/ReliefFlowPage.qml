pragma ComponentBehavior: Bound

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

    readonly property var kinds: ["error", "success", "assessment", "prescription", "infographic"]

    BoundLoader {
        active: !page.kinds.includes(page.kind)

        Rectangle {
            anchors.fill: parent
            color: "white"

            BusyIndicator {
                anchors.centerIn: parent
                running: true
                Material.accent: AppTheme.primary
                Accessible.name: qsTr("Loading")
            }
        }
    }

    BoundLoader {
        active: page.kind === "error"
        ErrorScreen {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: page.kind === "success"
        ReliefFlowSuccessPage {
            anchors.fill: parent
            onTryAnotherMove: controller.invoke("restart")
        }
    }

    BoundLoader {
        active: page.kind === "assessment"
        ReliefAssessment {
            anchors.fill: parent
            reliefId: page.reliefId
            assessmentId: step.value.id
            onFinished: values => controller.invoke("fetchNextPage", [values])
        }
    }

    BoundLoader {
        active: page.kind === "prescription"
        ReliefPrescription {
            anchors.fill: parent
            reliefId: page.reliefId
            prescribedExerciseId: step.value.id
            onFinished: controller.invoke("fetchNextPage", [])
        }
    }

    BoundLoader {
        active: page.kind === "infographic"
        ReliefInfographic {
            anchors.fill: parent
            onContinueFlow: controller.invoke("fetchNextPage", [])
        }
    }
}
