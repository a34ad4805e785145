pragma ComponentBehavior: Bound

import QtQuick
import Zuno
import Zuno.Platform

// Every template in two columns, 24 apart downwards and 8 sideways, 24 from the sides.
Item {
    id: sliver

    property var workouts: []

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        x: 24
        columns: 2
        rowSpacing: 24
        columnSpacing: 8

        Repeater {
            model: RowList {
                rows: sliver.workouts
            }

            delegate: HolderScope {
                id: scope
                required property var record
                overrides: ({
                        "currentMiniWorkoutProvider": scope.record
                    })
                width: item.implicitWidth
                height: item.implicitHeight

                WorkoutItem {
                    id: item
                }
            }
        }
    }
}
