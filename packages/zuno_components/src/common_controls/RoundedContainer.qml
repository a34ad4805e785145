import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The child in a box of `color` and `borderRadius`, over `boxShadow` or else the container
// shadow (hidden with hideDropShadow). When `tappable`, it is a button named `accessibleName`
// with a ripple clipped to its corners, and a tap emits `tap`; Tab reaches it, and Return or
// Space does what a tap does.
Item {
    id: container

    default property alias content: holder.data
    property color color: "white"
    property real borderRadius: ColorTheme.kMediumBorderRadiusCircular
    // A shadow of its own {color, x, y, blur}; null: the container shadow.
    property var boxShadow: null
    property bool tappable: false
    property string accessibleName
    property string accessibleDescription

    signal tap

    activeFocusOnTab: container.tappable
    // A key is taken only by a tappable box.
    Keys.onSpacePressed: event => {
        event.accepted = container.tappable;
        container.keyTap();
    }
    Keys.onReturnPressed: event => {
        event.accepted = container.tappable;
        container.keyTap();
    }
    Keys.onEnterPressed: event => {
        event.accepted = container.tappable;
        container.keyTap();
    }
    function keyTap(): void {
        if (container.tappable && container.enabled)
            container.tap();
    }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Accessible.role: container.tappable ? Accessible.Button : Accessible.Grouping
    Accessible.name: container.tappable ? container.accessibleName : ""
    Accessible.description: container.accessibleDescription

    // Only a tappable box offers a press to a screen reader: a handler on the attached object
    // itself would give every plain box a "Press" that does nothing.
    Connections {
        target: container.tappable ? container.Accessible : null

        // Refused while disabled (a layer covers its page), as a tap is.
        function onPressAction() {
            if (container.enabled)
                container.tap();
        }
    }

    ZunoShadow {
        target: box
        targetRadius: box.radius
        kind: ColorTheme.orElse(container.boxShadow, "container")
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: container.borderRadius
        color: container.color
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    Ripple {
        anchors.fill: parent
        clipRadius: container.borderRadius
        pressed: touch.pressed
        anchor: container
        active: touch.pressed
        color: Material.rippleColor
        visible: container.tappable
    }

    FocusRing {
        control: container
        targetRadius: container.borderRadius
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: container.tappable
        onClicked: container.tap()
    }
}
