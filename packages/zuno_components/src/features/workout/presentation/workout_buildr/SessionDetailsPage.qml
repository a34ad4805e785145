pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno
import Zuno.Platform

// The overview of the generated workout: its name, four information boxes, its description, its
// blocks with their exercises, and "Get Started".
ZunoScaffold {
    id: page

    readonly property Holder generation: Holder {
        name: "buildrSessionLoadingControllerProvider"
    }
    readonly property Holder summary: Holder {
        name: "sessionOverviewProvider"
    }
    readonly property var overview: page.summary.hasValue && !page.summary.hasError ? page.summary.value : null

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.sessionsBackground
    heightTop: 200


    ErrorScreen {
        anchors.fill: parent
        visible: page.summary.hasError
    }

    Flickable {
        id: scroller
        objectName: "overviewScroll"
        anchors.fill: parent
        visible: page.overview !== null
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
                text: page.overview ? page.overview.areaOfBody : ""
            }

            ZunoText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(315, parent.width)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: TextTheme.headlineMedium
                color: ColorTheme.zunoNavy
                text: page.overview ? page.overview.name : ""
            }

            GridLayout {
                width: parent.width
                columns: 2
                rowSpacing: 8
                columnSpacing: 8

                InfoBox {
                    asset: "assets/clock_icon.svg"
                    label: page.overview ? page.overview.duration : ""
                }
                InfoBox {
                    asset: "assets/stat_icon.svg"
                    label: page.overview ? page.overview.exercises : ""
                }
                InfoBox {
                    asset: "assets/type_icon.svg"
                    label: page.overview ? page.overview.modality : ""
                }
                InfoBox {
                    asset: "assets/weight_icon.svg"
                    label: page.overview ? page.overview.equipment : ""
                }
            }

            ZunoText {
                width: parent.width
                wrapMode: Text.WordWrap
                textStyle: TextTheme.bodyMedium
                color: ColorTheme.zunoGrey
                text: page.overview ? page.overview.description : ""
            }

            Repeater {
                model: page.overview ? page.overview.blocks : []

                delegate: Column {
                    id: block
                    required property var modelData
                    width: column.width
                    spacing: 8

                    ZunoText {
                        textStyle: TextTheme.labelMedium
                        color: ColorTheme.zunoNavy
                        text: block.modelData.blockName
                    }

                    Repeater {
                        model: block.modelData.exercises

                        delegate: ListItemExercise {
                            id: exercise
                            required property var modelData
                            width: block.width
                            title: exercise.modelData.name
                            imageUrl: exercise.modelData.imageUrl
                            onPressed: page.generation.invoke("showExerciseVideo",
                                [exercise.modelData.name, exercise.modelData.videoUrl])
                        }
                    }
                }
            }
        }
    }

    CustomBackButton {
        x: 24
        y: 48
    }

    FilledButton {
        id: start
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: "Get Started"
        backgroundColor: ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.session)
        enabled: page.overview !== null
        onClicked: page.generation.invoke("startSession")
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
