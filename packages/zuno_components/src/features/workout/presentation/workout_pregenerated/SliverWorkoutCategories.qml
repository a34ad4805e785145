pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Platform
import Zuno.Workout

// One row per category: its name and, 16 below, its templates side by side (8 apart), scrolling
// sideways; categories 24 apart, 32 above and below, 16 from the sides.
Column {
    id: sliver

    required property SessionsController controller

    topPadding: 32
    bottomPadding: 32
    spacing: 24

    Repeater {
        model: sliver.controller.categories

        delegate: Column {
            id: row
            required property string name
            // Its SessionCard rows.
            required property var sessions
            x: 16
            width: sliver.width - 32
            spacing: 16

            ZunoText {
                textStyle: TextTheme.labelMedium
                color: ColorTheme.zunoBlack
                text: row.name
            }

            ListView {
                id: templates
                width: row.width
                height: contentItem.childrenRect.height
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: RowList {
                    rows: row.sessions
                    keyField: "templateId"
                }

                delegate: WorkoutItem {
                    onOpened: templateId => sliver.controller.open(templateId)
                }
            }
        }
    }
}
