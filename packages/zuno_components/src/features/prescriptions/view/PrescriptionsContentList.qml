pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform

// The list page: the title, the intro and one section per body segment (its label in upper case
// over a row of tiles that scrolls sideways), or the empty state.
Item {
    id: page

    // The sections as a model, one row per section: {title, tiles: [{title, imageUrl, index,
    // prescribedExerciseId}]}.
    property QtObject bodySegmentExercises: null
    property bool empty: true

    // A tap on the tile at `index`, its place in the flattened list.
    signal open(int index)

    ZunoScaffold {
        anchors.fill: parent
        backgroundColor: ColorTheme.prescriptionsLight
        foregroundColor: ColorTheme.prescriptionsBackground
        heightTop: 220
        contentTopPadding: 72

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            // Scrollable even when everything fits.
            contentHeight: Math.max(column.implicitHeight + 24, height + 1)
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true

            Column {
                id: column
                width: scroller.width

                AppBarSpacing {
                }

                ShadowedText {
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextTheme.headlineLarge
                    color: ColorTheme.prescriptions
                    shadowY: 1
                    text: qsTr("Prescriptions")
                }

                Item {
                    width: 1
                    height: 8
                }

                ZunoText {
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.bodyMedium
                    text: qsTr("Assessment-driven exercises curated for you. Try each one for a minute, or more!")
                }

                Item {
                    width: 1
                    height: 36
                }

                Column {
                    width: parent.width
                    spacing: 36
                    visible: !page.empty

                    Repeater {
                        model: page.bodySegmentExercises

                        delegate: Column {
                            id: section
                            required property string title
                            required property var tiles
                            width: column.width
                            spacing: 12

                            ZunoText {
                                x: 24
                                width: parent.width - 48
                                textStyle: TextTheme.labelSmall
                                text: section.title
                            }

                            ListView {
                                width: parent.width
                                height: 150 + 12 + 40 + 12
                                orientation: ListView.Horizontal
                                spacing: 8
                                leftMargin: 24
                                rightMargin: 24
                                clip: true
                                // Keyed by position: a changed tile keeps the others' delegates.
                                model: RowList {
                                    rows: section.tiles
                                    keyField: "index"
                                }
                                boundsBehavior: Flickable.StopAtBounds

                                delegate: PrescribedExeciseItem {
                                    id: tile
                                    // The tile's place in the whole list (its role), not its
                                    // row in this section.
                                    required property int index
                                    required title
                                    required imageUrl
                                    y: 6
                                    onTap: page.open(tile.index)
                                }
                            }
                        }
                    }
                }

                PrescriptionsEmptyList {
                    width: parent.width
                    visible: page.empty
                }
            }
        }
    }

    // The app bar's place: 48 below the top, 24 from the side.
    CustomBackButton {
        x: 24
        y: 48
    }
}
