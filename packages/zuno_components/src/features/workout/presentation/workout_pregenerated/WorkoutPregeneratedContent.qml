pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Controls
import Zuno.Workout

// The sessions page's content for one state: the empty state, the grid of every template (no
// category configured), or the recommended list followed by the category rows.
StackScaffold {
    id: screen

    required property SessionsController controller

    backgroundColor: ColorTheme.sessionLight
    foregroundColor: ColorTheme.orElse(ColorTheme.sessionsBackground, "white")
    heightTop: 200
    showPoweredBy: false

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        // Scrollable even when it fits.
        contentHeight: Math.max(column.implicitHeight + 24, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: scroller.width

            ShadowedHeading {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.headlineLarge
                color: ColorTheme.session
                shadowY: 3
                text: qsTr("Your Sessions")
            }

            Item {
                width: 1
                height: 40
            }

            // One of these, by the content's kind.
            BoundLoader {
                active: screen.controller.kind === SessionsController.Empty

                Column {
                    width: column.width

                    Item {
                        width: 1
                        height: 150
                    }

                    ZunoText {
                        x: 76
                        width: parent.width - 152
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textStyle: TextTheme.titleLarge
                        color: ColorTheme.zunoNavy
                        text: qsTr("You don\u2019t have any sessions yet!")
                    }
                }
            }

            BoundLoader {
                active: screen.controller.kind === SessionsController.Grid

                SliverWorkouts {
                    width: column.width
                    controller: screen.controller
                }
            }

            BoundLoader {
                active: screen.controller.kind === SessionsController.Recommended

                Column {
                    width: column.width

                    SliverRecommendedWorkouts {
                        width: parent.width
                        controller: screen.controller
                    }

                    SliverWorkoutCategories {
                        width: parent.width
                        controller: screen.controller
                    }
                }
            }
        }
    }
}
