pragma ComponentBehavior: Bound
import QtQuick
import Zuno.Controls

// Tiles that open one at a time. `itemBuilder` makes each tile (an ExpandedTile with the
// required properties `index` and `controller`); the list keeps one controller per item for its
// whole life (itemCount is read once) and gives each enabled tile the accordion step as its
// tap action.
ListView {
    id: list

    property int itemCount: 0
    property Component itemBuilder: null
    readonly property ExpandedTileListState state: ExpandedTileListState {
        itemCount: list.itemCount
    }

    implicitHeight: list.contentHeight
    model: list.state.itemCount
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: slot

        required property int index
        property Item tile: null

        width: list.width
        height: slot.tile ? slot.tile.implicitHeight : 0

        Component.onCompleted: {
            if (!list.itemBuilder)
                return
            slot.tile = list.itemBuilder.createObject(slot, {
                index: slot.index,
                controller: list.state.controllerAt(slot.index),
                width: Qt.binding(() => slot.width)
            })
            if (slot.tile)
                slot.tile.tapAction = () => { if (slot.tile.enabled) list.state.accordionStep(slot.index) }
        }
    }
}
