pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// The overview of the generated workout: its name, four information boxes, its description, its
// blocks with their exercises, and "Get Started" (SessionDetailsController).
ZunoScaffold {
    id: page

    SessionDetailsController {
        id: controller
    }
    readonly property bool shown: controller.phase === PagePhase.Content

    // What a screen reader says when the page arrives: the workout's name, its heading.
    NavigatorRoute.title: controller.name

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200

    // First, so that a screen reader and Tab meet Back before the content; drawn over it.
    CustomBackButton {
        x: 24
        y: 48
        z: 1
    }

    ErrorScreen {
        anchors.fill: parent
        visible: controller.phase === PagePhase.Error
    }

    Flickable {
        id: scroller
        objectName: "overviewScroll"
        anchors.fill: parent
        visible: page.shown
        contentWidth: width
        // Room below the last exercise for the docked "Get Started" and its margins.
        contentHeight: column.y + column.height + start.height + 2 * start.anchors.bottomMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Centred, at most ContentWidth.maximum wide, on a tablet.
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 91
            width: ContentWidth.of(scroller.width - 48)
            spacing: 16

            ShadowedHeading {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.labelMedium
                color: ColorTheme.zunoNavy
                shadowY: 1
                text: controller.areaOfBody
            }

            ZunoText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(315, parent.width)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: TextTheme.headlineMedium
                color: ColorTheme.zunoNavy
                text: controller.name
            }

            GridLayout {
                width: parent.width
                columns: 2
                rowSpacing: 8
                columnSpacing: 8

                InfoBox {
                    asset: "assets/clock_icon.svg"
                    label: controller.durationText
                }
                InfoBox {
                    asset: "assets/stat_icon.svg"
                    label: controller.exercisesText
                }
                InfoBox {
                    asset: "assets/type_icon.svg"
                    label: controller.modality
                }
                InfoBox {
                    asset: "assets/weight_icon.svg"
                    label: controller.equipment
                }
            }

            ZunoText {
                width: parent.width
                wrapMode: Text.WordWrap
                textStyle: TextTheme.bodyMedium
                color: ColorTheme.zunoGrey
                text: controller.description
            }

            Repeater {
                model: controller.blocks

                delegate: Column {
                    id: block
                    required property int index
                    required property string blockName
                    required property var exercises
                    width: column.width
                    spacing: 8

                    ZunoText {
                        textStyle: TextTheme.labelMedium
                        color: ColorTheme.zunoNavy
                        text: block.blockName
                    }

                    Repeater {
                        model: RowList {
                            rows: block.exercises
                            keyField: ""
                        }

                        delegate: ListItemExercise {
                            id: exercise
                            required property int index
                            required property string name
                            required imageUrl
                            width: block.width
                            title: exercise.name
                            onPressed: controller.showExercise(block.index, exercise.index)
                        }
                    }
                }
            }
        }
    }

    FilledButton {
        id: start
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Get Started")
        backgroundColor: ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.session)
        enabled: page.shown
        onClicked: controller.startSession()
    }

    component InfoBox: Rectangle {
        id: box
        property alias asset: info.asset
        property alias label: info.label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        implicitHeight: info.implicitHeight + 24
        radius: ColorTheme.kSmallBorderRadiusCircular
        color: ColorTheme.orElse(ColorTheme.sessionPreviewInfoBoxBackground, "white")

        IconLabel {
            id: info
            x: 12
            width: box.width - 24
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 24
        }
    }
}
