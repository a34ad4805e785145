pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.HealthScore
import Zuno.Platform

// The score in its ring and the body-segment flags; past four flags "SEE ALL" shows every flag
// and shrinks the card, "SEE LESS" goes back to the first three. Sizes change over 500 ms.
StackScaffold {
    id: screen

    // The page's controller: the score, the shown flags and the SEE ALL switch.
    required property HealthScorePageController controller

    readonly property bool seeAll: screen.controller.seeAll
    readonly property int score: screen.controller.score

    backgroundColor: ColorTheme.healthScoreLight
    foregroundColor: ColorTheme.orElse(ColorTheme.healthScoreBackground, "white")
    heightTop: 200
    showPoweredBy: false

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
                        text: qsTr("Health Score")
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
                    text: qsTr("/100")
                    Accessible.ignored: true
                    Accessible.name: ""
                }

                // The score and its scale as one text for a screen reader, not "73" then "/100".
                Item {
                    objectName: "scoreCard"
                    anchors.fill: parent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1 out of 100").arg(screen.score)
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
                    text: qsTr("Body Segments")
                }

                SeeAllButton {
                    id: seeAllButton
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.controller.offersSeeAll
                    expanded: screen.seeAll
                    onClicked: screen.controller.toggleSeeAll()
                }
            }

            Column {
                x: 24
                width: parent.width - 48
                spacing: 8

                Repeater {
                    // Row by row: SEE ALL adds the rows past the third, the first three stay.
                    model: screen.controller.flags

                    delegate: BodyFlagTile {
                        width: parent.width
                    }
                }
            }
        }
    }
}
