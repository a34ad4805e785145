pragma ComponentBehavior: Bound

import QtQuick
import Zuno

// A radio list of panels, one per available value: opening a panel picks its value (closing it
// changes nothing); at most one is open. Nothing is picked at first.
Column {
    id: list

    property var assessment
    property string selectedValue // not used: a drop-down always starts empty
    property bool compact: false
    property string picked_: ""
    property int openIndex: -1

    signal picked(string value)

    readonly property var values: list.assessment ? list.assessment.availableAssessmentValues : []
    readonly property bool themed: ColorTheme.assessmentInputDropdownActivated !== null

    spacing: 8

    Repeater {
        model: list.values

        delegate: Rectangle {
            id: panel

            required property var modelData
            required property int index
            readonly property bool open: list.openIndex === panel.index
            readonly property bool current: list.picked_ !== "" && list.picked_ === panel.modelData.value

            width: list.width
            height: header.height + band.height
            radius: 4
            clip: true
            color: !list.themed ? ColorTheme.zunoBeige
                 : panel.current ? ColorTheme.assessmentInputDropdownActivated
                                 : ColorTheme.orElse(ColorTheme.assessmentInputDropdownDeactivated, ColorTheme.zunoBeige)

            ZunoShadow {
                target: panel
                targetRadius: panel.radius
                kind: ({ "elevation": ColorTheme.hideDropShadow ? 0 : 3 })
                z: -1
            }

            Item {
                id: header
                width: parent.width
                height: 56

                Accessible.role: Accessible.Button
                Accessible.name: panel.modelData.description
                Accessible.checkable: true
                Accessible.checked: panel.current
                Accessible.onPressAction: list.toggle(panel.index)

                ZunoText {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: TextTheme.bodyLarge
                    elide: Text.ElideRight
                    text: panel.modelData.description
                    Accessible.ignored: true
                }

                TintedIcon {
                    id: arrow
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    source: panel.open ? "assets/icon_arrow_up.svg" : "assets/icon_arrow_down.svg"
                    color: ColorTheme.successState
                }

                MouseArea {
                    anchors.fill: parent
                    // The picked value's header is not tappable; its icon still closes it.
                    enabled: !panel.current || !panel.open
                    onClicked: list.toggle(panel.index)
                }
                MouseArea {
                    anchors.fill: arrow
                    anchors.margins: -12
                    onClicked: list.toggle(panel.index)
                }
            }

            Rectangle {
                id: band
                y: header.height
                width: parent.width
                height: panel.open ? 180 : 0
                color: "white"
                clip: true

                Behavior on height {
                    NumberAnimation {
                        duration: 200
                    }
                }

                CachedImage {
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: panel.open
                    imageUrl: panel.modelData.assessmentValueImage
                    fit: Image.PreserveAspectFit
                }
            }
        }
    }

    function toggle(index) {
        if (list.openIndex === index) {
            list.openIndex = -1;
            return;
        }
        list.openIndex = index;
        list.picked_ = list.values[index].value;
        list.picked(list.picked_);
    }
}
