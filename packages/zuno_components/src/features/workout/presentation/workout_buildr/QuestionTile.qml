pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno

// One question of the builder as a tile of the builder's tile list: its icon, its type and the
// chosen answers in the header, the completed mark once answered, and, open, the prompt with its
// answer buttons. It opens only once unlocked.
ExpandedTile {
    id: questionTile

    required property int index
    required property var entry
    readonly property var question: questionTile.entry.question

    signal answerTapped(var answerId)

    objectName: "question-" + questionTile.question.id
    enabled: questionTile.entry.unlocked
    titleText: questionTile.question.type
    accessibleDescription: questionTile.entry.accessibleDescription

    leading: TintedIcon {
        width: 26
        height: 26
        opacity: questionTile.enabled ? 1 : 0.5
        source: questionTile.question.icon
        color: ColorTheme.iconsColor
    }

    title: RowLayout {
        spacing: 12
        opacity: questionTile.enabled ? 1 : 0.5

        ZunoText {
            textStyle: TextTheme.titleLarge
            color: ColorTheme.zunoNavy
            text: questionTile.question.type
            Accessible.ignored: true
        }

        ZunoText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            textStyle: TextTheme.bodyMedium
            text: questionTile.question.answersSelected
            Accessible.ignored: true
        }
    }

    trailing: Item {
        width: 25
        height: 25

        IconStatus {
            size: 25
            visible: questionTile.question.answersSelected !== ""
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
            text: questionTile.question.question
        }

        Flow {
            id: answers
            width: parent.width
            spacing: 8

            // By count: a change of one answer updates the buttons in place.
            Repeater {
                model: questionTile.question.answers.length

                delegate: CustomRectableButton {
                    id: answer
                    required property int index
                    readonly property var modelData: questionTile.question.answers[answer.index]
                    buttonWidth: Math.min(questionTile.entry.answerWidth, answers.width)
                    buttonHeight: questionTile.entry.answerHeight
                    text: answer.modelData.description
                    selected: answer.modelData.selected
                    onTap: questionTile.answerTapped(answer.modelData.id)
                }
            }
        }
    }
}
