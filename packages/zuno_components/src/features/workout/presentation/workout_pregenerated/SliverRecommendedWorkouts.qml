pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Workout

// "Recommended for you" (shown even when the list is empty) and one WorkoutRecommendedItem per
// template, 8 apart, 16 from the sides; side by side where the width has room.
Column {
    id: sliver

    required property SessionsController controller

    ZunoText {
        x: 16
        textStyle: TextTheme.labelMedium
        color: ColorTheme.zunoBlack
        text: qsTr("Recommended for you")
    }

    Item {
        width: 1
        height: 16
    }

    // One column on a phone; on a tablet as many of at least 340 as fit, sharing the width.
    Grid {
        id: items
        readonly property real available: sliver.width - 32
        readonly property real cell: (items.available - (items.columns - 1) * items.columnSpacing) / items.columns
        x: 16
        width: items.available
        columns: ContentWidth.columns(items.available, 340, 8, 1)
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: sliver.controller.recommended

            delegate: WorkoutRecommendedItem {
                width: items.cell
                onOpened: templateId => sliver.controller.open(templateId)
            }
        }
    }
}
