import QtQuick
import Zuno.Assessments
import Zuno.Controls
import Qt.labs.qmlmodels

// The list itself: the header with the counter, then per category its heading (none when the
// name is empty) and its tiles (the controller's rows). The rows come as a list model changed
// row by row, so a refreshed list keeps its delegates and its scroll position when a mark changes.
ZunoScaffold {
    id: scaffold

    required property AssessmentsController controller

    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
    heightTop: 220
    contentTopPadding: 72
    appBar: Component {
        Item {
            implicitHeight: back.height
            CustomBackButton {
                id: back
            }
        }
    }

    ListView {
        id: list
        objectName: "assessments-list"
        anchors.fill: parent
        clip: true
        model: scaffold.controller.rows
        // The list scrolls even when it is shorter than the page.
        boundsBehavior: Flickable.DragAndOvershootBounds
        cacheBuffer: 400
        reuseItems: true

        // The list makes its header and rows in this file's context, where `list` and `scaffold`
        // resolve; qmllint cannot follow a component into the item that makes it.
        // qmllint disable unqualified
        header: Column {
            x: 24
            width: list.width - 48
            spacing: 8

            Item {
                width: 1
                height: 32
            }

            ShadowedHeading {
                anchors.horizontalCenter: parent.horizontalCenter
                textStyle: TextTheme.headlineLarge
                color: ColorTheme.assessments
                shadowY: 1
                text: qsTr("Assessments")
            }

            AssessmentCounter {
                width: parent.width
                text: scaffold.controller.counterText
            }

            Item {
                width: 1
                height: 52
            }
        }

        // One delegate per kind of row, so a tile row holds only the tile.
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "heading"
                delegate: Item {
                    required property string text
                    x: 24
                    width: list.width - 48
                    height: headingText.implicitHeight + 12

                    // Centred, at most ContentWidth.maximum wide, on a tablet, as the tiles.
                    ZunoText {
                        id: headingText
                        x: (parent.width - width) / 2
                        width: ContentWidth.of(parent.width)
                        textStyle: TextTheme.labelMedium
                        color: ColorTheme.zunoBlack
                        text: parent.text
                    }
                }
            }

            DelegateChoice {
                roleValue: "tile"
                delegate: Item {
                    id: row
                    required property string text
                    required property string description
                    required property string imageUrl
                    required property bool isComplete
                    required property double category
                    required property double tile
                    x: 24
                    width: list.width - 48
                    height: 98 + 12

                    AssessmentListItemInfo {
                        x: (parent.width - width) / 2
                        width: ContentWidth.of(parent.width)
                        height: 98
                        title: row.text
                        description: row.description
                        imageUrl: row.imageUrl
                        isComplete: row.isComplete
                        onTap: scaffold.controller.openTile(row.category, row.tile)
                    }
                }
            }
            // qmllint enable unqualified

            DelegateChoice {
                roleValue: "gap"
                delegate: Item {
                    width: ListView.view ? ListView.view.width : 0
                    height: 36 - 12
                }
            }
        }
    }
}
