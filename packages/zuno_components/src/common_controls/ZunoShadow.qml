import QtQuick
import Zuno.Controls

// A box shadow behind a rounded box or circle, `target`: a sibling drawn after it, or the
// shadow's parent (with z −1). `kind` names one of the module's shadows, is a shadow of its own
// {color, x, y, blur}, or a Material elevation {elevation: level}. With the colour theme's
// hideDropShadow the named shadows are hidden shadows (nothing is drawn); the others stay.
// Drawn as a pre-rendered nine-patch (ShadowImages), so it needs no shader of its own.
BorderImage {
    id: shadow

    required property Item target
    property real targetRadius: 0
    property var kind: "container"
    property bool hidden: ShadowImages.hiddenByTheme(shadow.kind, ColorTheme.hideDropShadow)
    // A bar as wide as the page (an app bar): the shadow's ends stay outside.
    property bool fullWidth: false

    // A sibling's position, or the origin when the target is the shadow's own parent.
    readonly property bool ofParent: shadow.target !== null && shadow.target === shadow.parent
    readonly property real targetWidth: shadow.target ? shadow.target.width : 0
    readonly property real targetHeight: shadow.target ? shadow.target.height : 0
    readonly property shadowNinePatch patch: ShadowImages.patch(shadow.kind, shadow.hidden, shadow.targetWidth,
                                                    shadow.targetHeight, shadow.targetRadius,
                                                    Screen.devicePixelRatio)
    readonly property real extraWidth: shadow.fullWidth ? shadow.patch.left + shadow.patch.right : 0

    visible: shadow.patch.visible
    source: shadow.patch.source
    asynchronous: false
    x: (shadow.target && !shadow.ofParent ? shadow.target.x : 0) - shadow.patch.left - shadow.extraWidth
    y: (shadow.target && !shadow.ofParent ? shadow.target.y : 0) - shadow.patch.top
    width: shadow.targetWidth + shadow.patch.left + shadow.patch.right + 2 * shadow.extraWidth
    height: shadow.targetHeight + shadow.patch.top + shadow.patch.bottom
    border.left: shadow.patch.borderLeft
    border.top: shadow.patch.borderTop
    border.right: shadow.patch.borderRight
    border.bottom: shadow.patch.borderBottom
}
