pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zuno
import Zuno.Platform

// One question of the builder: a header that opens the tile (only once it is unlocked), and the
// prompt with its answer buttons.
Item {
    id: item

    required property var tile
    property bool open: false
    readonly property var question: item.tile.question

    signal toggled
    signal answerTapped(var answerId)

    objectName: "question-" + item.question.id
    implicitHeight: card.height
    // A tile that may not open cannot stay open.
    onTileChanged: if (!item.tile.unlocked && item.open)
        item.toggled()

    RoundedContainer {
        id: card
        width: parent.width
        height: header.height + (item.open ? body.implicitHeight : 0)
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }

        T.AbstractButton {
            id: header
            width: parent.width
            implicitHeight: Math.max(72, headerRow.implicitHeight + 32)
            enabled: item.tile.unlocked
            text: item.question.type
            Accessible.role: Accessible.Button
            Accessible.name: item.question.type
            Accessible.description: item.tile.accessibleDescription
            // Open or closed as checked: Qt 6.4 has no expanded state for QML items.
            checkable: true
            checked: item.open
            Accessible.onPressAction: header.openOrClose()
            onClicked: header.openOrClose()
            // Read as expanded or collapsed, not as checked.
            AccessibleState.expandable: true
            AccessibleState.expanded: item.open
            Keys.onReturnPressed: header.clicked()
            Keys.onEnterPressed: header.clicked()

            function openOrClose() {
                header.checked = Qt.binding(() => item.open);
                if (header.enabled)
                    item.toggled();
            }

            contentItem: Item {}
            background: Item {
                FocusRing {
                    control: header
                    targetRadius: card.borderRadius
                }
            }

            RowLayout {
                id: headerRow
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                opacity: header.enabled ? 1 : 0.5

                TintedIcon {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    source: item.question.icon
                    color: ColorTheme.iconsColor
                }

                ZunoText {
                    textStyle: TextTheme.titleLarge
                    color: ColorTheme.zunoNavy
                    text: item.question.type
                    Accessible.ignored: true
                }

                ZunoText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    textStyle: TextTheme.bodyMedium
                    text: item.question.answersSelected
                    Accessible.ignored: true
                }

                Item {
                    Layout.preferredWidth: 25
                    Layout.preferredHeight: 25

                    IconStatus {
                        size: 25
                        visible: item.question.answersSelected !== ""
                    }
                }
            }
        }

        Column {
            id: body
            y: header.height
            x: 16
            width: parent.width - 32
            spacing: 12
            visible: item.open || card.height > header.height
            bottomPadding: 16

            Rectangle {
                width: parent.width
                height: 0.5
                color: ColorTheme.zunoBlack
            }

            ZunoText {
                width: parent.width
                wrapMode: Text.WordWrap
                textStyle: TextTheme.bodyMedium
                text: item.question.question
            }

            Flow {
                width: parent.width
                spacing: 8

                // By count: a change of one answer updates the buttons in place.
                Repeater {
                    model: item.question.answers.length

                    delegate: CustomRectableButton {
                        id: answer
                        required property int index
                        readonly property var modelData: item.question.answers[answer.index]
                        buttonWidth: Math.min(item.tile.answerWidth, body.width)
                        buttonHeight: item.tile.answerHeight
                        text: answer.modelData.description
                        selected: answer.modelData.selected
                        onTap: item.answerTapped(answer.modelData.id)
                    }
                }
            }
        }
    }
}
