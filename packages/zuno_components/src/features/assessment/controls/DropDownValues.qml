import QtQuick
import Zuno

// A radio list of panels, one per available value: opening a panel picks its value (closing it
// changes nothing); at most one is open. A stored answer given as `selectedValue` (a series
// question revisited) starts as the pick with its panel open, without being reported again;
// otherwise nothing is picked at first.
Item {
    id: dropDown

    property var assessment
    property string selectedValue
    property bool compact: false
    property string current: ""

    signal picked(string value)

    readonly property var values: dropDown.assessment ? dropDown.assessment.availableAssessmentValues : []
    readonly property bool themed: ColorTheme.assessmentInputDropdownActivated !== null

    implicitHeight: panelList.implicitHeight

    // A screen reader's press on a value's header does what a tap does: nothing while the
    // control is disabled (a sheet covers its page) or on the picked value's header.
    function pressHeader(index) {
        if (dropDown.enabled && index >= 0 && index < dropDown.values.length
                && dropDown.values[index].value !== dropDown.current)
            panelList.tap(index);
    }

    ZunoExpansionPanelList {
        id: panelList
        width: dropDown.width
        iconColor: ColorTheme.assessments
        expandIconColor: ColorTheme.successState
        animationDuration: 200
        onExpansionCallback: (index, isExpanded) => {
            if (!isExpanded || index < 0 || index >= dropDown.values.length)
                return;
            dropDown.current = dropDown.values[index].value;
            dropDown.picked(dropDown.current);
        }
    }

    // The values stay for the control's life (another assessment or side gets a fresh control),
    // so the panels are made once.
    Component.onCompleted: {
        const panels = [];
        for (let i = 0; i < dropDown.values.length; ++i)
            panels.push(panelOf.createObject(dropDown, {
                entry: dropDown.values[i],
                index: i,
                control: dropDown,
                headerBuilder: headerOf,
                body: bodyOf
            }));
        panelList.panels = panels;
        const stored = StoredAnswer.indexOf(dropDown.values.map(v => v.value), dropDown.selectedValue);
        if (stored >= 0) {
            dropDown.current = dropDown.values[stored].value;
            panelList.state.openInitially(dropDown.values[stored].id);
        }
    }

    Component {
        id: panelOf

        ZunoExpansionPanelRadio {
            id: panel

            property var entry
            property int index
            property var control
            readonly property bool isCurrent: panel.control.current !== ""
                                              && panel.control.current === panel.entry.value

            value: panel.entry.id
            title: panel.entry.description
            canTapOnHeader: !panel.isCurrent
            elevation: ColorTheme.hideDropShadow ? 0 : 3
            backgroundColor: !panel.control.themed ? ColorTheme.zunoBeige
                           : panel.isCurrent ? ColorTheme.assessmentInputDropdownActivated
                                             : ColorTheme.orElse(ColorTheme.assessmentInputDropdownDeactivated,
                                                                 ColorTheme.zunoBeige)
        }
    }

    // The value's description. What a screen reader reads and presses: the value, checked when
    // it is the pick; a press does what a tap on the header does.
    Component {
        id: headerOf

        Item {
            id: header

            property var panel

            implicitHeight: 56
            Accessible.role: Accessible.Button
            Accessible.name: header.panel ? header.panel.entry.description : ""
            Accessible.checkable: true
            Accessible.checked: header.panel ? header.panel.isCurrent : false
            Accessible.onPressAction: if (header.panel)
                header.panel.control.pressHeader(header.panel.index)

            ZunoText {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textStyle: TextTheme.bodyLarge
                elide: Text.ElideRight
                text: header.panel ? header.panel.entry.description : ""
                Accessible.ignored: true
            }
        }
    }

    // The picture on a white band across the panel, its lower corners rounded.
    Component {
        id: bodyOf

        Item {
            id: band

            property var panel

            implicitHeight: 180

            Rectangle {
                anchors.fill: parent
                color: "white"
                radius: ColorTheme.kSmallBorderRadiusCircular
            }
            Rectangle {
                width: parent.width
                height: ColorTheme.kSmallBorderRadiusCircular
                color: "white"
            }

            CachedImage {
                anchors.fill: parent
                anchors.margins: 8
                imageUrl: band.panel ? band.panel.entry.assessmentValueImage : ""
                fit: Image.PreserveAspectFit
            }
        }
    }
}
