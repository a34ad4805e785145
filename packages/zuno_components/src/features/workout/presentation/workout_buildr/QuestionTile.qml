pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Workout

// One question of the builder as a tile of the builder's tile list: its icon, its type and the
// chosen answers in the header, the completed mark once answered, and, open, the prompt with its
// answer buttons. It opens only once unlocked.
ExpandedTile {
    id: questionTile

    required property int index
    required property SessionBuilderTileItem tile

    signal answerTapped(double answerId)

    objectName: "question-" + questionTile.tile.questionId
    enabled: questionTile.tile.unlocked
    titleText: questionTile.tile.type
    accessibleDescription: questionTile.tile.accessibleDescription

    leading: TintedIcon {
        width: 26
        height: 26
        opacity: questionTile.enabled ? 1 : 0.5
        source: questionTile.tile.icon
        color: ColorTheme.iconsColor
    }

    title: RowLayout {
        spacing: 12
        opacity: questionTile.enabled ? 1 : 0.5

        ZunoText {
            textStyle: TextTheme.titleLarge
            color: ColorTheme.zunoNavy
            text: questionTile.tile.type
            Accessible.ignored: true
        }

        ZunoText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyMedium
            text: questionTile.tile.answersSelected
            Accessible.ignored: true
        }
    }

    trailing: Item {
        width: 25
        height: 25

        IconStatus {
            size: 25
            visible: questionTile.tile.answered
        }
    }

    content: Column {
        spacing: 12

        Rectangle {
            width: parent.width
            height: 0.5
            color: ColorTheme.zunoBlack
        }

        ZunoText {
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyMedium
            text: questionTile.tile.prompt
        }

        Flow {
            id: answers
            width: parent.width
            spacing: 8

            // Row by row: a change of one answer updates the buttons in place.
            Repeater {
                model: questionTile.tile.answers

                delegate: CustomRectableButton {
                    id: answer
                    required property double answerId
                    required property string description
                    required selected
                    buttonWidth: Math.min(questionTile.tile.answerWidth, answers.width)
                    buttonHeight: questionTile.tile.answerHeight
                    text: answer.description
                    onTap: questionTile.answerTapped(answer.answerId)
                }
            }
        }
    }
}
