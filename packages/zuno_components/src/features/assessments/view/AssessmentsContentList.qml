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

        // The header and the rows read their width through the view they are attached to (a
        // typed read). The list makes them in this file's context, where `scaffold` resolves:
        // the linter cannot follow a component into the item that makes it.
        header: Column {
            id: header
            x: 24
            width: header.ListView.view ? header.ListView.view.width - 48 : 0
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
                // qmllint disable unqualified
                text: scaffold.controller.counterText
                // qmllint enable unqualified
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
                    id: heading
                    required property string text
                    x: 24
                    width: heading.ListView.view ? heading.ListView.view.width - 48 : 0
                    height: headingText.implicitHeight + 12

                    // Centred, at most ContentWidth.maximum wide, on a tablet, as the tiles.
                    ZunoText {
                        id: headingText
                        x: (parent.width - width) / 2
                        width: ContentWidth.of(parent.width)
                        textStyle: TextTheme.labelMedium
                        color: ColorTheme.zunoBlack
                        text: heading.text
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
                    width: row.ListView.view ? row.ListView.view.width - 48 : 0
                    height: 98 + 12

                    AssessmentListItemInfo {
                        x: (parent.width - width) / 2
                        width: ContentWidth.of(parent.width)
                        height: 98
                        title: row.text
                        description: row.description
                        imageUrl: row.imageUrl
                        isComplete: row.isComplete
                        // qmllint disable unqualified
                        onTap: scaffold.controller.openTile(row.category, row.tile)
                        // qmllint enable unqualified
                    }
                }
            }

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
