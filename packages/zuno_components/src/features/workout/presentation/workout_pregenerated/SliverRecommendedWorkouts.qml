pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// "Recommended for you" (shown even when the list is empty) and one WorkoutRecommendedItem per
// template, 8 apart, 16 from the sides.
Column {
    id: sliver

    property var recommendedWorkouts: []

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

    Column {
        x: 16
        width: sliver.width - 32
        spacing: 8

        Repeater {
            model: RowList {
                rows: sliver.recommendedWorkouts
            }

            delegate: HolderScope {
                id: scope
                required property var record
                overrides: ({
                        "currentMiniWorkoutProvider": scope.record
                    })
                width: parent.width
                height: item.implicitHeight

                WorkoutRecommendedItem {
                    id: item
                    width: scope.width
                }
            }
        }
    }
}
