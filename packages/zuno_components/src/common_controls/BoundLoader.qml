import QtQuick

// Makes its one item while `active` and destroys it when `active` turns false, as a Loader with
// a sourceComponent does, for files with `pragma ComponentBehavior: Bound` (whose components may
// use the file's ids without qmllint's unqualified-access warnings): Qt 6.4's Loader refuses to
// make a bound component, a Repeater makes it. The item is placed in the BoundLoader's parent.
//   BoundLoader { active: holder.hasValue; Page { anchors.fill: parent; value: holder.value } }
Repeater {
    id: slot

    property bool active: true

    model: slot.active ? 1 : 0
}
