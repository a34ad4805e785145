pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The question list: the shared tile list with one tile per question (at most one open), the
// tiles unlocking in order, and "BUILD SESSION" docked below while enough answers are chosen.
ZunoScaffold {
    id: input

    required property var tiles
    // A new key makes a new list: every tile closed.
    property int currentKey: 0
    readonly property Holder questions: Holder {
        name: "buildrSessionInputControllerProvider"
    }
    readonly property Holder valid: Holder {
        name: "validWorkoutBuildrProvider"
    }

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200

    Flickable {
        id: scroller
        objectName: "builderScroll"
        anchors.fill: parent
        contentWidth: width
        // Room below the last tile for the docked button and its margins, so every tile can be
        // scrolled clear of it.
        contentHeight: column.y + column.height + build.height + 2 * build.anchors.bottomMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            objectName: "list-questions-" + input.currentKey
            anchors.horizontalCenter: parent.horizontalCenter
            y: 91
            // The tiles keep 16 from the sides themselves.
            width: ContentWidth.of(scroller.width - 16) + 16
            spacing: 16

            ShadowedHeading {
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.headlineLarge
                color: ColorTheme.session
                shadowY: 3
                text: "Session Builder"
            }

            Item {
                width: 1
                height: 32
            }

            // The list reads its item count once: it is made with the questions, and again for
            // each new key.
            Repeater {
                model: input.tiles.length > 0 ? [input.currentKey] : []

                delegate: ExpandedTileList {
                    width: column.width
                    height: contentHeight
                    interactive: false
                    itemCount: input.tiles.length
                    itemBuilder: QuestionTile {
                        id: questionTile
                        entry: input.tiles[questionTile.index]
                        onAnswerTapped: answerId => input.questions.invoke("toggleAnswer",
                            [questionTile.question.id, answerId, questionTile.question.multipleChoice])
                    }
                }
            }
        }
    }

    CustomBackButton {
        x: 24
        y: 48
    }

    FilledButton {
        id: build
        objectName: "buildSession"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: "BUILD SESSION"
        backgroundColor: ColorTheme.session
        enabled: input.valid.hasValue && input.valid.value === true
        onClicked: {
            input.currentKey += 1;
            input.questions.invoke("buildSession");
        }
    }
}
