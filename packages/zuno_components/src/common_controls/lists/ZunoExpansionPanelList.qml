pragma ComponentBehavior: Bound
import QtQuick
import Zuno.Controls
import Zuno.Platform

// Panels that open one at a time, as cards 8 apart. A tap reports to `expansionCallback` first
// the panel that closes (its position, false), then the tapped one (its position, its new state).
// A card's height follows its body in and out over `animationDuration` while the body fades.
Column {
    id: list

    default property list<ZunoExpansionPanelRadio> panels
    property color iconColor: ColorTheme.iconsColor
    property color expandIconColor: ColorTheme.iconsColor
    property int animationDuration: 200
    readonly property ExpansionPanelListState state: ExpansionPanelListState {
        onExpansionCallback: (index, isExpanded) => list.expansionCallback(index, isExpanded)
    }

    signal expansionCallback(int index, bool isExpanded)

    function values() {
        const out = []
        for (let i = 0; i < list.panels.length; ++i)
            out.push(list.panels[i].value)
        return out
    }
    function tap(index: int): void {
        list.state.tap(index, list.values())
    }

    spacing: 8

    Repeater {
        model: list.panels.length

        delegate: Item {
            id: slot

            required property int index
            readonly property ZunoExpansionPanelRadio panel: list.panels[slot.index]
            readonly property bool open: list.state.hasOpenPanel && list.state.openPanelValue === slot.panel.value
            // How much of the body is shown, 0 to 1.
            property real reveal: slot.open ? 1 : 0
            Behavior on reveal {
                NumberAnimation {
                    duration: list.animationDuration
                    easing.type: Easing.InOutQuad
                }
            }

            width: list.width
            height: card.height

            ZunoShadow {
                target: card
                targetRadius: card.radius
                kind: ({ elevation: slot.panel.elevation })
            }

            Rectangle {
                id: card
                objectName: "panel-card-" + slot.index
                width: slot.width
                height: headerRow.height + slot.reveal * bodyLoader.implicitHeight
                radius: ColorTheme.kSmallBorderRadiusCircular
                color: slot.panel.backgroundColor
                clip: true

                Item {
                    id: headerRow
                    width: card.width
                    height: Math.max(48, headerLoader.implicitHeight, expandIcon.implicitHeight)

                    Loader {
                        id: headerLoader
                        width: headerRow.width - expandIcon.width
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: slot.panel.headerBuilder
                        onLoaded: {
                            if (headerLoader.item && "isExpanded" in headerLoader.item)
                                headerLoader.item.isExpanded = Qt.binding(() => slot.open)
                            if (headerLoader.item && "panel" in headerLoader.item)
                                headerLoader.item.panel = slot.panel
                        }
                    }

                    ZunoExpandIcon {
                        id: expandIcon
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        isExpanded: slot.open
                        color: list.iconColor
                        expandedColor: list.expandIconColor
                        // The header's own texts stay readable; the icon is the button.
                        Accessible.role: Accessible.Button
                        Accessible.name: slot.panel.title === ""
                                         ? (slot.open ? qsTr("Collapse") : qsTr("Expand"))
                                         : (slot.open ? qsTr("Collapse: %1") : qsTr("Expand: %1")).arg(slot.panel.title)
                        AccessibleState.expandable: true
                        AccessibleState.expanded: slot.open
                        activeFocusOnTab: list.enabled
                        Keys.onSpacePressed: list.tap(slot.index)
                        Keys.onReturnPressed: list.tap(slot.index)
                        Keys.onEnterPressed: list.tap(slot.index)

                        FocusRing {
                            control: expandIcon
                            targetRadius: width / 2
                        }
                        // Refused while the list is disabled (a layer covers its page), as a tap is.
                        Accessible.onPressAction: if (list.enabled)
                            list.tap(slot.index)

                        MouseArea {
                            anchors.fill: parent
                            enabled: !slot.panel.canTapOnHeader
                            onClicked: list.tap(slot.index)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: slot.panel.canTapOnHeader
                        onClicked: list.tap(slot.index)
                    }
                }

                Loader {
                    id: bodyLoader
                    anchors.top: headerRow.bottom
                    width: card.width
                    active: slot.open || slot.reveal > 0 || opacity > 0
                    opacity: slot.open ? 1 : 0
                    sourceComponent: slot.panel.body
                    onLoaded: if (bodyLoader.item && "panel" in bodyLoader.item)
                                  bodyLoader.item.panel = slot.panel

                    Behavior on opacity {
                        NumberAnimation { duration: list.animationDuration }
                    }
                }
            }
        }
    }
}
