import QtQuick
import QtQuick.Controls
import Zuno.Controls

// The assessments' slider: whole steps from `min` to `max`, a tap on the track moves the handle
// there, and `dragCompleted(position)` when a drag (or a tap) ends. A round handle with two
// chevrons over a rounded track whose passed part is a gradient.
Slider {
    id: slider

    property real min: 0
    property real max: 1
    // The value the owner asks for. The toolkit clamps its value to the range it has at the time
    // and keeps it clamped when the range widens again, so it is asked for again on each change.
    property real requested: 0
    signal dragCompleted(real position)

    objectName: "custom-slider"
    from: slider.min
    to: slider.max
    value: slider.requested
    onFromChanged: slider.value = Qt.binding(() => slider.requested)
    onToChanged: slider.value = Qt.binding(() => slider.requested)
    stepSize: 1
    snapMode: Slider.SnapAlways
    live: true
    implicitHeight: 48

    readonly property color backgroundColour: ColorTheme.orElse(ColorTheme.sliderInputBackgroundColor, "#F6E0A6")
    readonly property color activeColour: ColorTheme.orElse(ColorTheme.sliderInputColor, ColorTheme.assessments)

    onPressedChanged: if (!slider.pressed)
        slider.dragCompleted(slider.value)

    // A screen reader reads the range from these (the toolkit's slider names them from/to).
    readonly property real minimumValue: slider.from
    readonly property real maximumValue: slider.to

    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Slider")
    // A screen reader's step is a finished drag; a disabled slider (under a sheet) takes none.
    Accessible.onIncreaseAction: slider.step(1)
    Accessible.onDecreaseAction: slider.step(-1)
    // Arrow keys step as a finished drag does (the toolkit's own would move it without telling).
    Keys.onLeftPressed: slider.step(-1)
    Keys.onDownPressed: slider.step(-1)
    Keys.onRightPressed: slider.step(1)
    Keys.onUpPressed: slider.step(1)

    function step(direction: int): void {
        if (!slider.enabled)
            return;
        if (direction > 0)
            slider.increase();
        else
            slider.decrease();
        slider.dragCompleted(slider.value);
    }

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: 24

        Rectangle {
            anchors.fill: parent
            radius: Math.min(ColorTheme.kBigBorderRadiusCircular, height / 2)
            color: slider.enabled ? slider.backgroundColour : "#E5E5E5"

            ZunoShadow {
                target: parent
                // The track's radius (Rectangle's own may be shadowed).
                targetRadius: Math.min(ColorTheme.kBigBorderRadiusCircular, parent.height / 2)
                kind: "card"
                z: -1
            }
        }

        Rectangle {
            width: slider.handle.x - slider.leftPadding + slider.handle.width / 2 + 12
            height: parent.height
            radius: Math.min(ColorTheme.kBigBorderRadiusCircular, height / 2)
            visible: slider.position > 0 || slider.handle.x > slider.leftPadding
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: slider.enabled ? slider.backgroundColour : "#B5B5B5"
                }
                GradientStop {
                    position: 1
                    color: slider.enabled ? slider.activeColour : "#B5B5B5"
                }
            }
        }
    }

    handle: Rectangle {
        // The handle is round: its radius is half its width (Rectangle's own may be shadowed).
        FocusRing {
            control: slider
            targetRadius: parent.width / 2
        }

        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 40
        height: 40
        radius: 20
        color: ColorTheme.orElse(ColorTheme.sliderInputIconColor, ColorTheme.assessments)

        ZunoShadow {
            target: parent
            targetRadius: parent.width / 2
            kind: "card"
            z: -1
        }

        // The chevron icon turned to point left and right: a drawn line shows where a glyph's
        // thin strokes barely did.
        Row {
            anchors.centerIn: parent
            scale: 0.7
            spacing: -6
            TintedIcon {
                objectName: "slider-chevron-left"
                width: 24
                height: 24
                rotation: 90
                source: "assets/icon_arrow_down.svg"
                color: "white"
            }
            TintedIcon {
                objectName: "slider-chevron-right"
                width: 24
                height: 24
                rotation: -90
                source: "assets/icon_arrow_down.svg"
                color: "white"
            }
        }
    }
}
