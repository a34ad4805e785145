pragma ComponentBehavior: Bound
import QtQuick

// The moving-light loading animation: its children's shapes (the white rectangles of the
// skeleton placeholders) are painted in `baseColor`, and a band of `highlightColor` sweeps across
// them from left to right again and again. Drawn with plain rectangles and gradients, without a
// shader effect of its own: the first skeleton of a page costs no shader compilation on software
// renderers. Each shape gets a band of its own, clipped to it, placed where the shared band is.
Item {
    id: shimmer

    default property alias content: shapes.data
    property color baseColor: "#E0E0E0"
    property color highlightColor: "#F5F5F5"
    property int period: 1500
    // 0 … 1: where the band is. It starts left of the shapes and ends right of them.
    property real progress: 0
    // The band's middle and half-width, in the shimmer's coordinates.
    readonly property real bandCentre: (shimmer.progress * 2 - 0.5) * shimmer.width
    readonly property real bandHalfWidth: 0.15 * shimmer.width

    // A typed read of a child, so that paint() is compiled.
    function childAt(item: Item, i: int): Item {
        return item.children[i];
    }
    function paint(item: Item): void {
        for (var i = 0; i < item.children.length; ++i) {
            var child = shimmer.childAt(item, i);
            if ((child as Rectangle) !== null && child.objectName !== "shimmerBand")
                band.createObject(child, {
                    "shape": child
                });
            shimmer.paint(child);
        }
    }

    implicitWidth: shapes.childrenRect.width
    implicitHeight: shapes.childrenRect.height

    Item {
        id: shapes
        anchors.fill: parent
    }

    Component {
        id: band

        Rectangle {
            id: light

            required property Rectangle shape
            // Where the shape starts in the shimmer, read again at every step of the band (layouts
            // place the shapes after they are made).
            readonly property real shapeX: light.shape.mapToItem(shimmer, 0, 0).x + 0 * shimmer.progress

            objectName: "shimmerBand"
            x: shimmer.bandCentre - shimmer.bandHalfWidth - light.shapeX
            width: 2 * shimmer.bandHalfWidth
            height: light.shape.height
            visible: x < light.shape.width && x + width > 0
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.rgba(shimmer.highlightColor.r, shimmer.highlightColor.g, shimmer.highlightColor.b, 0)
                }
                GradientStop {
                    position: 0.5
                    color: shimmer.highlightColor
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(shimmer.highlightColor.r, shimmer.highlightColor.g, shimmer.highlightColor.b, 0)
                }
            }

            // The shape takes the base colour and clips its band.
            Binding {
                target: light.shape
                property: "color"
                value: shimmer.baseColor
            }
            Binding {
                target: light.shape
                property: "clip"
                value: true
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

    Component.onCompleted: shimmer.paint(shapes)
}
