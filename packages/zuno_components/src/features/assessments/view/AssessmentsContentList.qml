import QtQuick
import Zuno

// The list itself: the header with the counter, then per category its heading (none when the
// name is empty) and its tiles. The rows are kept in a model that is updated in place, so a
// refreshed list keeps its delegates and its scroll position when a mark changes.
ZunoScaffold {
    id: scaffold

    property var categories: []
    signal openTile(int category, int tile)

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

    onCategoriesChanged: rows.update(scaffold.categories)
    Component.onCompleted: rows.update(scaffold.categories)

    AssessmentRows {
        id: rows
    }

    ListView {
        id: list
        objectName: "assessments-list"
        anchors.fill: parent
        clip: true
        model: rows
        // The list scrolls even when it is shorter than the page.
        boundsBehavior: Flickable.DragAndOvershootBounds
        cacheBuffer: 400
        reuseItems: true

        header: Column {
            x: 24
            width: list.width - 48
            spacing: 8

            Item {
                width: 1
                height: 32
            }

            Item {
                width: parent.width
                implicitHeight: title.implicitHeight

                // A soft shadow under the title: drawn as a faint copy one unit lower.
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1
                    visible: !ColorTheme.hideDropShadow
                    font: title.font
                    color: "#29000000"
                    text: title.text
                }

                ZunoText {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    textStyle: TextTheme.headlineLarge
                    color: ColorTheme.assessments
                    text: "Assessments"
                }
            }

            AssessmentCounter {
                width: parent.width
            }

            Item {
                width: 1
                height: 36
            }
        }

        delegate: Item {
            id: row

            required property int index
            required property string kind
            required property string text
            required property string description
            required property string imageUrl
            required property bool isComplete
            required property int category
            required property int tile

            x: 24
            width: list.width - 48
            height: row.kind === "tile" ? 98 + 12 : row.kind === "heading" ? heading.implicitHeight + 12 : 36 - 12

            ZunoText {
                id: heading
                visible: row.kind === "heading"
                width: parent.width
                textStyle: TextTheme.labelMedium
                color: ColorTheme.zunoBlack
                text: row.kind === "heading" ? row.text : ""
            }

            AssessmentListItemInfo {
                visible: row.kind === "tile"
                width: parent.width
                height: 98
                title: row.text
                description: row.description
                imageUrl: row.imageUrl
                isComplete: row.isComplete
                onTap: scaffold.openTile(row.category, row.tile)
            }
        }
    }
}
