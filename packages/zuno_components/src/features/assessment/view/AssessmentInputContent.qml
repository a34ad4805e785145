import QtQuick
import QtQuick.Controls.Material
import Zuno.Assessment
import Zuno.Controls

// The body shared by the assessment and the series pages: the question, the directions, the
// input control of the assessment's type and the floating confirm button. `loadControl()`
// replaces the control with a fresh, empty one: the page calls it when its controller says a new
// control is due (a new side or question), once the properties here hold the new values.
Item {
    id: body

    property assessmentRecord assessment
    property string inputKey
    property string inputControl
    property string selectedValue
    property string actionText
    property bool showAction: false
    property bool inProgress: false
    // The question above the directions: an item as wide as the content.
    property alias question: questionSlot.children
    property string directions
    property bool hasDirections: false

    signal picked(string value)
    signal confirmed

    readonly property bool compact: body.Window.height > 0 && body.Window.height < 670

    Rectangle {
        anchors.fill: parent
        color: ColorTheme.orElse(ColorTheme.assessmentsBackground, "white")
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            width: scroller.width - 48

            Item {
                width: 1
                height: body.compact ? 8 : 24
            }

            Item {
                id: questionSlot
                width: parent.width
                height: childrenRect.height
            }

            Item {
                width: 1
                height: 8
            }

            ZunoText {
                visible: body.hasDirections
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: TextTheme.bodyLarge
                color: ColorTheme.zunoGrey
                text: body.directions
            }

            Item {
                width: 1
                height: body.compact ? 24 : 56
            }

            Loader {
                id: control
                objectName: "input-" + body.inputKey
                width: parent.width
            }

            Item {
                width: 1
                height: 96
            }
        }
    }

    // A side or a question starts empty.
    function loadControl(): void {
        control.source = "";
        if (body.inputControl === "" || !body.assessment.valid)
            return;
        control.setSource(body.inputControl + ".qml", {
            "assessment": body.assessment,
            "selectedValue": body.selectedValue,
            "compact": body.compact
        });
    }
    Component.onCompleted: body.loadControl()

    Connections {
        target: control.item
        ignoreUnknownSignals: true
        function onPicked(value: string): void {
            body.picked(value);
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: body.inProgress
        running: visible
        Material.accent: AppTheme.primary
        Accessible.name: qsTr("Sending")
    }

    FilledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: body.showAction && !body.inProgress
        text: body.actionText
        onClicked: body.confirmed()
    }
}
