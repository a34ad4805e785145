pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Workout

// Every template in two columns, 24 apart downwards and 8 sideways, 24 from the sides; on a
// tablet as many columns as fit, centred (one where two do not fit, on the narrowest phones).
Item {
    id: sliver

    required property SessionsController controller

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        x: (sliver.width - grid.width) / 2
        // As many as fit with some 20 to spare at each side (two on a 375-wide phone), and no more
        // than there are templates, so a short grid is centred too.
        columns: Math.max(1, Math.min(ContentWidth.columns(sliver.width - 40, 160, grid.columnSpacing, 1),
                                      sliver.controller.workouts.count))
        rowSpacing: 24
        columnSpacing: 8

        Repeater {
            model: sliver.controller.workouts

            delegate: WorkoutItem {
                onOpened: templateId => sliver.controller.open(templateId)
            }
        }
    }
}
