
import QtQuick
import QtQuick.Layouts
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

    onCurrentKeyChanged: input.openIndex = -1

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200
    appBar: Component {
        Item {
            implicitHeight: back.height
            CustomBackButton {
                id: back
            }
        }
    }
    floatingActionButton: Component {
        FilledButton {
            objectName: "buildSession"
            text: "BUILD SESSION"
            backgroundColor: ColorTheme.session
            enabled: valid.hasValue && valid.value === true
            onClicked: {
                input.currentKey += 1;
                questions.invoke("buildSession");
            }
        }
    }

    Holder {
        id: questions
        name: "buildrSessionInputControllerProvider"
    }

    Holder {
        id: valid
        name: "validWorkoutBuildrProvider"
    }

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
                text: "Session Builder"
            }

            Item {
                width: 1
                height: 32
            }

            // By count: a changed answer updates the tiles in place.
            Repeater {
                model: input.tiles.length

                delegate: QuestionTile {
                    required property int index
                    readonly property var modelData: input.tiles[index]
                    width: column.width
                    tile: modelData
                    open: input.openIndex === index
                    onToggled: input.openIndex = input.openIndex === index ? -1 : index
                    onAnswerTapped: answerId => questions.invoke("toggleAnswer",
                        [modelData.question.id, answerId, modelData.question.multipleChoice])
                }
            }
        }
    }
}
