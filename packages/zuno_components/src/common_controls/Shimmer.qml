import QtQuick
import Qt5Compat.GraphicalEffects

// The moving-light loading animation: its children's shapes are painted in `baseColor` under a
// band of `highlightColor` that sweeps across them from left to right again and again. Pages put
// the white skeleton shapes inside.
Item {
    id: shimmer

    default property alias content: shapes.data
    property color baseColor: "#E0E0E0"
    property color highlightColor: "#F5F5F5"
    property int period: 1500
    // 0 … 1: where the band is.
    property real progress: 0

    implicitWidth: shapes.childrenRect.width
    implicitHeight: shapes.childrenRect.height

    Item {
        id: shapes
        anchors.fill: parent
        visible: false
    }

    LinearGradient {
        anchors.fill: parent
        source: shapes
        // The band is as wide as the item and starts and ends outside it.
        start: Qt.point((shimmer.progress * 2 - 1) * shimmer.width, 0)
        end: Qt.point(shimmer.progress * 2 * shimmer.width, shimmer.height * 0.2)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: shimmer.baseColor
            }
            GradientStop {
                position: 0.35
                color: shimmer.baseColor
            }
            GradientStop {
                position: 0.5
                color: shimmer.highlightColor
            }
            GradientStop {
                position: 0.65
                color: shimmer.baseColor
            }
            GradientStop {
                position: 1
                color: shimmer.baseColor
            }
        }
    }

    NumberAnimation {
        target: shimmer
        property: "progress"
        from: 0
        to: 1
        duration: shimmer.period
        loops: Animation.Infinite
        running: shimmer.visible
    }
}
