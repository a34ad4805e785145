pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The question list: one expandable tile per question (at most one open), the tiles unlocking in
// order, and "BUILD SESSION" while enough answers are chosen.
ZunoScaffold {
    id: input

    required property var tiles
    // A new key closes every tile.
    property int currentKey: 0
    property int openIndex: -1
    readonly property Holder questions: Holder {
        name: "buildrSessionInputControllerProvider"
    }
    readonly property Holder valid: Holder {
        name: "validWorkoutBuildrProvider"
    }

    onCurrentKeyChanged: input.openIndex = -1

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200


    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 120
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            objectName: "list-questions-" + input.currentKey
            x: 24
            y: 91
            width: scroller.width - 48
            spacing: 16

            ZunoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.headlineLarge
                color: ColorTheme.session
                style: Text.Raised
                styleColor: "#29000000"
                text: qsTr("Session Builder")
            }

            Item {
                width: 1
                height: 32
            }

            // By count: a changed answer updates the tiles in place.
            Repeater {
                model: input.tiles.length

                delegate: QuestionTile {
                    id: questionTile
                    required property int index
                    width: column.width
                    tile: input.tiles[questionTile.index]
                    open: input.openIndex === questionTile.index
                    onToggled: input.openIndex = input.openIndex === questionTile.index ? -1 : questionTile.index
                    onAnswerTapped: answerId => input.questions.invoke("toggleAnswer",
                        [questionTile.tile.question.id, answerId, questionTile.tile.question.multipleChoice])
                }
            }
        }
    }

    CustomBackButton {
        x: 24
        y: 48
    }

    FilledButton {
        objectName: "buildSession"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("BUILD SESSION")
        backgroundColor: ColorTheme.session
        enabled: input.valid.hasValue && input.valid.value === true
        onClicked: {
            input.currentKey += 1;
            input.questions.invoke("buildSession");
        }
    }
}
