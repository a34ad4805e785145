import QtQuick
import Qt5Compat.GraphicalEffects
import Zuno

// A box shadow behind a rounded box or circle, `target`: a sibling drawn after it, or the
// shadow's parent (with z −1). `kind` names
// one of the module's shadows, or is a shadow of its own {color, x, y, blur}. With the colour
// theme's hideDropShadow the named shadows are hidden shadows (nothing is drawn); a shadow of
// its own stays.
RectangularGlow {
    id: shadow

    required property Item target
    property real targetRadius: 0
    property var kind: "container"
    property bool hidden: typeof shadow.kind === "string" && ColorTheme.hideDropShadow

    readonly property var presets: ({
            "card": {
                "color": "#29000000",
                "x": 0,
                "y": 3,
                "blur": 6
            },
            "container": {
                "color": "#29000000",
                "x": 2,
                "y": 3,
                "blur": 6
            },
            "button": {
                "color": "#14000000",
                "x": 0,
                "y": 3,
                "blur": 6
            },
            "indicator": {
                "color": "#29000000",
                "x": 0,
                "y": 2,
                "blur": 4
            }
        })
    readonly property var spec: typeof shadow.kind === "string" ? shadow.presets[shadow.kind] : shadow.kind

    // A sibling's position, or the origin when the target is the shadow's own parent.
    readonly property bool ofParent: shadow.target !== null && shadow.target === shadow.parent

    visible: !shadow.hidden && shadow.target !== null
    x: (shadow.target && !shadow.ofParent ? shadow.target.x : 0) + shadow.spec.x
    y: (shadow.target && !shadow.ofParent ? shadow.target.y : 0) + shadow.spec.y
    width: shadow.target ? shadow.target.width : 0
    height: shadow.target ? shadow.target.height : 0
    // A box shadow's blur as a glow: half the blur beyond the edge, softened at the corners.
    glowRadius: shadow.spec.blur / 2
    spread: 0.05
    cornerRadius: shadow.targetRadius + shadow.spec.blur
    color: shadow.spec.color
}
