pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zuno.Controls
import Zuno.Dashboard
import Zuno.Platform

// The movement health dashboard: the title row with the module's close button and the feature
// tiles the configuration chooses (HealthDashboardController), over a sheet from 200 below the top.
ZunoScaffold {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("Movement Health Dashboard")

    backgroundColor: ColorTheme.dashboardLight
    foregroundColor: ColorTheme.dashboardBackground
    heightTop: 200
    contentTopPadding: 64

    HealthDashboardController {
        id: controller
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Centred, at most ContentWidth.maximum wide, on a tablet.
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            width: ContentWidth.of(scroller.width - 48)
            spacing: 16

            RowLayout {
                width: parent.width
                spacing: 16

                ZunoText {
                    Layout.fillWidth: true
                    textStyle: TextTheme.headlineMedium
                    color: ColorTheme.zunoNavy
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.WordWrap
                    text: qsTr("Movement\nHealth Dashboard")
                }

                CustomCloseButton {
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            Item {
                width: 1
                height: 8
            }

            Repeater {
                model: controller.tiles

                delegate: HealthDashboardTile {
                    id: tile
                    width: column.width
                    onTap: controller.openTile(tile.itemKey)
                }
            }
        }
    }
}
