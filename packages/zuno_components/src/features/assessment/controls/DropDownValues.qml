import QtQuick
import Zuno.Assessment
import Zuno.Controls

// A radio list of panels, one per available value: opening a panel picks its value (closing it
// changes nothing); at most one is open. A stored answer given as `selectedValue` (a series
// question revisited) starts as the pick with its panel open, without being reported again;
// otherwise nothing is picked at first.
Item {
    id: dropDown

    property assessmentRecord assessment
    property string selectedValue
    property bool compact: false
    property string current: ""

    signal picked(string value)

    implicitHeight: panelList.implicitHeight

    AssessmentValues {
        id: values
        assessment: dropDown.assessment
    }

    // A screen reader's press on a value's header does what a tap does: nothing while the
    // control is disabled (a sheet covers its page) or on the picked value's header.
    function pressHeader(index: int) {
        if (dropDown.enabled && index >= 0 && index < values.count && values.valueAt(index) !== dropDown.current)
            panelList.tap(index);
    }

    ZunoExpansionPanelList {
        id: panelList
        width: dropDown.width
        iconColor: ColorTheme.assessments
        expandIconColor: ColorTheme.successState
        animationDuration: 200
        onExpansionCallback: (index, isExpanded) => {
            if (!isExpanded || index < 0 || index >= values.count)
                return;
            dropDown.current = values.valueAt(index);
            dropDown.picked(dropDown.current);
        }
    }

    // The values stay for the control's life (another assessment or side gets a fresh control),
    // so the panels are made once.
    Component.onCompleted: {
        const panels = [];
        for (let i = 0; i < values.count; ++i) {
            const value = values.valueAt(i);
            const panel = panelOf.createObject(dropDown, {
                value: values.valueIdAt(i),
                title: values.descriptionAt(i),
                image: values.imageAt(i),
                checked: Qt.binding(() => dropDown.current !== "" && dropDown.current === value),
                headerBuilder: headerOf,
                body: bodyOf
            });
            panel.pressed.connect(() => dropDown.pressHeader(i));
            panels.push(panel);
        }
        panelList.panels = panels;
        const stored = StoredAnswer.indexOf(values.values, dropDown.selectedValue);
        if (stored >= 0) {
            dropDown.current = values.valueAt(stored);
            panelList.state.openInitially(values.valueIdAt(stored));
        }
    }

    // One value's panel: its id is the panel's value, its description the title; checked while
    // its value is the pick.
    component ValuePanel: ZunoExpansionPanelRadio {
        id: panel

        property string image

        canTapOnHeader: !panel.checked
        elevation: ColorTheme.hideDropShadow ? 0 : 3
        backgroundColor: ColorTheme.assessmentInputDropdownActivated === null ? ColorTheme.zunoBeige
                       : panel.checked ? ColorTheme.assessmentInputDropdownActivated
                                       : ColorTheme.orElse(ColorTheme.assessmentInputDropdownDeactivated,
                                                           ColorTheme.zunoBeige)
    }

    Component {
        id: panelOf
        ValuePanel {}
    }

    // The value's description. What a screen reader reads and presses: the value, checked when
    // it is the pick; a press does what a tap on the header does.
    Component {
        id: headerOf

        Item {
            id: header

            property ZunoExpansionPanelRadio panel: null

            implicitHeight: 56
            Accessible.role: Accessible.Button
            Accessible.name: header.panel ? header.panel.title : ""
            Accessible.checkable: true
            Accessible.checked: header.panel ? header.panel.checked : false
            Accessible.onPressAction: if (header.panel)
                header.panel.press()

            ZunoText {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textStyle: TextTheme.bodyLarge
                elide: Text.ElideRight
                text: header.panel ? header.panel.title : ""
                Accessible.ignored: true
            }
        }
    }

    // The picture on a white band across the panel, its lower corners rounded.
    Component {
        id: bodyOf

        Item {
            id: band

            property ValuePanel panel: null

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
                imageUrl: band.panel ? band.panel.image : ""
                fit: Image.PreserveAspectFit
            }
        }
    }
}
