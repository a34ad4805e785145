import QtQuick
import Zuno.Controls
import Zuno.Platform

// A white card whose header opens and closes its content. A tap on the header (only while
// enabled) toggles `controller`, then runs `tapAction`; the content's height animates. The tile
// follows its controller, whoever changes it.
Item {
    id: tile

    property ExpandedTileController controller: ExpandedTileController {}
    // The header: a title (given as text, or as a component) and an optional trailing control.
    property string titleText
    // What a screen reader says after the title (a locked tile, the answers chosen).
    property string accessibleDescription
    property Component title: null
    property Component leading: null
    property Component trailing: null
    property real trailingRotation: 0
    property Component content: null
    property var tapAction: null
    property int expansionDuration: 200
    readonly property bool isExpanded: tile.controller ? tile.controller.isExpanded : false

    implicitWidth: 375
    implicitHeight: card.height + 8

    function tap(): void {
        if (!tile.enabled || !tile.controller)
            return
        tile.controller.toggle()
        if (typeof tile.tapAction === "function")
            tile.tapAction.call(tile)
    }

    ZunoShadow {
        target: card
        targetRadius: card.radius
        kind: tile.isExpanded ? ({ color: "#29000000", x: 4, y: 6, blur: 12 }) : "container"
        hidden: ColorTheme.hideDropShadow
    }

    Rectangle {
        id: card
        x: 16
        y: 4
        width: tile.width - 32
        height: header.height + body.height
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: "white"
        clip: true

        Rectangle {
            id: header
            width: card.width
            height: Math.max(headerRow.implicitHeight + 48, 48)
            color: headerArea.pressed ? "#EEEEEE" : "white"
            radius: card.radius
            // Square bottom corners while open: the content continues below.
            Rectangle {
                visible: tile.isExpanded
                width: header.width
                height: header.radius
                anchors.bottom: header.bottom
                color: header.color
            }

            Row {
                id: headerRow
                x: 24
                y: 24
                width: header.width - 48
                spacing: 8

                Slot {
                    id: leadingLoader
                    component: tile.leading
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item {
                    width: headerRow.width - leadingLoader.width - trailingLoader.width - 2 * headerRow.spacing
                    height: tile.title ? titleLoader.implicitHeight : titleLabel.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter

                    Slot {
                        id: titleLoader
                        width: parent.width
                        stretch: true
                        component: tile.title
                    }
                    ZunoText {
                        id: titleLabel
                        width: parent.width
                        visible: !tile.title
                        text: tile.titleText
                        textStyle: TextTheme.titleMedium
                        wrapMode: Text.WordWrap
                    }
                }
                Slot {
                    id: trailingLoader
                    component: tile.trailing
                    rotation: tile.trailingRotation
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            MouseArea {
                id: headerArea
                anchors.fill: parent
                enabled: tile.enabled
                onClicked: tile.tap()
                // A long press does nothing (handled here, it is no click either).
                onPressAndHold: {}
            }

            Accessible.role: Accessible.Button
            Accessible.name: tile.titleText
            Accessible.description: tile.accessibleDescription
            Accessible.onPressAction: tile.tap()
            AccessibleState.expandable: true
            AccessibleState.expanded: tile.isExpanded
            activeFocusOnTab: tile.enabled
            Keys.onSpacePressed: tile.tap()
            Keys.onReturnPressed: tile.tap()
            Keys.onEnterPressed: tile.tap()

            FocusRing {
                control: header
                targetRadius: header.radius
            }
        }

        Item {
            id: body
            anchors.top: header.bottom
            width: card.width
            height: tile.isExpanded ? contentLoader.implicitHeight + 24 : 0
            clip: true
            visible: height > 0

            Behavior on height {
                NumberAnimation {
                    duration: tile.expansionDuration
                    easing.type: Easing.InOutQuad
                }
            }

            Slot {
                id: contentLoader
                x: 24
                width: body.width - 48
                stretch: true
                active: tile.isExpanded || body.height > 0
                component: tile.content
            }
        }
    }

    // Makes `component` in place while `active`, as a Loader does. Qt 6.4's Loader refuses the
    // bound components of files with `pragma ComponentBehavior: Bound`; made by createObject,
    // they keep their own context (a Repeater would add its `index` to it). With `stretch` the
    // item takes the slot's width; else the slot takes the item's size.
    component Slot: Item {
        id: slot

        property Component component: null
        property bool active: true
        property bool stretch: false
        property Item made: null

        implicitWidth: slot.made ? slot.made.width : 0
        implicitHeight: slot.made ? (slot.stretch ? slot.made.implicitHeight : slot.made.height) : 0
        width: slot.implicitWidth
        height: slot.implicitHeight

        function remake() {
            if (slot.made) {
                slot.made.destroy();
                slot.made = null;
            }
            if (!slot.active || !slot.component)
                return;
            const item = slot.component.createObject(slot);
            if (item && slot.stretch)
                item.width = Qt.binding(() => slot.width);
            slot.made = item;
        }
        onActiveChanged: slot.remake()
        onComponentChanged: slot.remake()
        Component.onCompleted: slot.remake()
    }
}
