pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// The score in its ring and the body-segment flags; past four flags "SEE ALL" shows every flag
// and shrinks the card, "SEE LESS" goes back to the first three. Sizes change over 500 ms.
StackScaffold {
    id: screen

    // A HealthScoreState: score, userBodyFlags, totalBodyFlags.
    property var healthScoreState: ({})
    // The Holder of healthScoreControllerProvider: setList and the drawing rules.
    property Holder controller
    property bool seeAll: false

    readonly property int score: screen.healthScoreState.score ?? 0
    readonly property int totalBodyFlags: screen.healthScoreState.totalBodyFlags ?? 0
    readonly property bool offersSeeAll: screen.controller
        ? screen.controller.invoke("offersSeeAll", [screen.totalBodyFlags]) : false

    backgroundColor: ColorTheme.healthScoreLight
    foregroundColor: ColorTheme.orElse(ColorTheme.healthScoreBackground, "white")
    heightTop: 200
    showPoweredBy: false

    function toggleSeeAll() {
        screen.seeAll = !screen.seeAll;
        screen.controller.invoke("setList", [screen.seeAll]);
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Centred, at most ContentWidth.maximum wide (and its side margins), on a tablet.
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            width: ContentWidth.of(scroller.width - 48) + 48

            // The heading, collapsed while every flag shows.
            Item {
                width: parent.width
                height: screen.seeAll ? 0 : heading.implicitHeight
                clip: true
                opacity: screen.seeAll ? 0 : 1

                Behavior on height {
                    NumberAnimation {
                        duration: 500
                    }
                }

                Column {
                    id: heading
                    width: parent.width

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 16
                        fillMode: Image.PreserveAspectFit
                        source: "assets/zuno_logo_small.png"
                    }

                    Item {
                        width: 1
                        height: 8
                    }

                    ShadowedHeading {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 48
                        horizontalAlignment: Text.AlignHCenter
                        textStyle: TextTheme.headlineLarge
                        color: ColorTheme.zunoNavy
                        shadowY: 1
                        text: "Health Score"
                    }

                    Item {
                        width: 1
                        height: 24
                    }
                }
            }

            RoundedContainer {
                id: card
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.seeAll ? 200 : 275
                height: screen.seeAll ? 180 : 235

                Behavior on width {
                    NumberAnimation {
                        duration: 500
                    }
                }
                Behavior on height {
                    NumberAnimation {
                        duration: 500
                    }
                }

                ScoreRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: screen.seeAll ? 16 : 24
                    size: screen.seeAll ? 130 : 180
                    strokeWidth: screen.seeAll ? 24 : 36
                    score: screen.score
                    compact: screen.seeAll
                }

                ZunoText {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: 16
                    anchors.bottomMargin: 16
                    textStyle: TextTheme.labelMedium
                    color: ColorTheme.zunoNavy
                    text: "/100"
                }
            }

            Item {
                width: 1
                height: screen.seeAll ? 0 : 24
            }

            Item {
                x: 24
                width: parent.width - 48
                height: Math.max(segmentsTitle.implicitHeight, seeAllButton.implicitHeight) + 2 * 8

                ZunoText {
                    id: segmentsTitle
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: TextTheme.headlineSmall
                    color: ColorTheme.zunoNavy
                    text: "Body Segments"
                }

                SeeAllButton {
                    id: seeAllButton
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.offersSeeAll
                    expanded: screen.seeAll
                    onClicked: screen.toggleSeeAll()
                }
            }

            Column {
                x: 24
                width: parent.width - 48
                spacing: 8

                Repeater {
                    // Row by row: SEE ALL adds the rows past the third, the first three stay.
                    model: RowList {
                        rows: screen.healthScoreState.userBodyFlags ?? []
                        keyField: "bodySegmentId"
                    }

                    delegate: BodyFlagTile {
                        required property var record
                        required property int index
                        width: parent.width
                        label: record.label ?? ""
                        beige: index % 2 === 0
                        status: record.status ?? ""
                        flagColor: screen.controller
                            ? screen.controller.invoke("flagColor", [record.status ?? ""]) : "black"
                    }
                }
            }
        }
    }
}
