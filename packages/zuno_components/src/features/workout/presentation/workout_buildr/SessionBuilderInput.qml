pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Workout

// The question list: the shared tile list with one tile per question (at most one open), the
// tiles unlocking in order, and "BUILD SESSION" docked below while enough answers are chosen.
ZunoScaffold {
    id: input

    required property SessionBuilderController controller

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200

    // First, so that a screen reader and Tab meet Back before the content; drawn over it.
    CustomBackButton {
        x: 24
        y: 48
        z: 1
    }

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
            objectName: "list-questions-" + input.controller.listKey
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
                text: qsTr("Session Builder")
            }

            Item {
                width: 1
                height: 32
            }

            // The list reads its item count once: it is made with the questions, and again for
            // each new key (a build closes every tile).
            Repeater {
                model: input.controller.tileCount > 0 ? [input.controller.listKey] : []

                delegate: ExpandedTileList {
                    width: column.width
                    height: contentHeight
                    interactive: false
                    itemCount: input.controller.tileCount
                    itemBuilder: QuestionTile {
                        id: questionTile
                        tile: input.controller.tile(questionTile.index)
                        onAnswerTapped: answerId => input.controller.toggleAnswer(questionTile.tile.questionId, answerId)
                    }
                }
            }
        }
    }

    FilledButton {
        id: build
        objectName: "buildSession"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("BUILD SESSION")
        backgroundColor: ColorTheme.session
        enabled: input.controller.canBuild
        onClicked: input.controller.build()
    }
}
