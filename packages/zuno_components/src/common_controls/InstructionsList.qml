pragma ComponentBehavior: Bound

import QtQuick

// A vertical timeline: one entry per instruction, in order, each a dot (an outlined circle in
// `indicatorColor` on a white circle with the indicator shadow) beside its text; the dots are
// joined by a line in zunoBlack at half opacity.
Item {
    id: list

    property var instructions: []
    property color indicatorColor: ColorTheme.zunoNavy

    readonly property real dotSize: 16
    readonly property real textGap: 12
    readonly property real entryGap: 16

    implicitWidth: 200
    implicitHeight: column.implicitHeight

    // Behind the dots: from the first dot's centre to the last one's.
    Rectangle {
        x: list.dotSize / 2 - 0.5
        y: entries.count > 0 ? entries.itemAt(0).y + list.dotSize / 2 : 0
        width: 1
        height: entries.count > 1
                ? entries.itemAt(entries.count - 1).y - entries.itemAt(0).y : 0
        color: ColorTheme.zunoBlack
        opacity: 0.5
    }

    Column {
        id: column
        width: parent.width
        spacing: list.entryGap

        Repeater {
            id: entries
            model: list.instructions

            delegate: Item {
                id: entry
                required property string modelData
                width: column.width
                height: Math.max(list.dotSize, text.implicitHeight)

                FontMetrics {
                    id: fontMetrics
                    font: text.font
                }

                ZunoShadow {
                    target: dot
                    targetRadius: dot.radius
                    kind: "indicator"
                }

                Rectangle {
                    id: dot
                    width: list.dotSize
                    height: list.dotSize
                    // Centred on the first line of the text.
                    y: Math.max(0, (fontMetrics.height - list.dotSize) / 2)
                    radius: width / 2
                    color: "white"
                    border.width: 1
                    border.color: list.indicatorColor
                }

                ZunoText {
                    id: text
                    x: list.dotSize + list.textGap
                    width: parent.width - x
                    wrapMode: Text.WordWrap
                    textStyle: TextTheme.bodyMedium
                    text: entry.modelData
                }
            }
        }
    }
}
