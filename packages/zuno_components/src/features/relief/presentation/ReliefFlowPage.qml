pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zuno.Controls
import Zuno.Platform
import Zuno.Relief

// The current step of a relief flow (ReliefFlow): the spinner while a step loads, the error
// screen, the assessment, the exercise, the infographic, or the success page once the server
// says the flow is over. Steps replace one another here; nothing is pushed.
Item {
    id: page

    property double reliefId

    // What a screen reader calls the route: the heading of the step it shows.
    NavigatorRoute.title: flow.kind === ReliefFlow.Assessment ? flow.assessment.label
        : flow.kind === ReliefFlow.Prescription ? flow.prescribedExerciseName
        : flow.kind === ReliefFlow.Infographic ? qsTr("Infographic")
        : flow.kind === ReliefFlow.Success ? qsTr("Confirmation message") : ""

    ReliefFlow {
        id: flow
        reliefId: page.reliefId
    }

    BoundLoader {
        active: flow.kind === ReliefFlow.Loading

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
        active: flow.kind === ReliefFlow.Error
        ErrorScreen {
            anchors.fill: parent
        }
    }

    BoundLoader {
        active: flow.kind === ReliefFlow.Success
        ReliefFlowSuccessPage {
            anchors.fill: parent
            onTryAnotherMove: flow.tryAnotherMove()
            onLeaveForNow: flow.leaveForNow()
        }
    }

    BoundLoader {
        active: flow.kind === ReliefFlow.Assessment
        ReliefAssessment {
            anchors.fill: parent
            flow: flow
        }
    }

    BoundLoader {
        active: flow.kind === ReliefFlow.Prescription
        ReliefPrescription {
            anchors.fill: parent
            flow: flow
        }
    }

    BoundLoader {
        active: flow.kind === ReliefFlow.Infographic
        ReliefInfographic {
            anchors.fill: parent
            onContinueFlow: flow.continueFlow()
        }
    }
}
