import QtQml

// One panel of a ZunoExpansionPanelList, told apart by `value` (a double: a value's 64-bit id
// would be cut by an int). `headerBuilder` makes the header;
// it may declare `property bool isExpanded`, which follows the panel's open state. The header and
// the body may declare `property var panel`, which is given this panel. `title` names the panel
// on its expand button, so a screen reader tells the buttons apart.
QtObject {
    property double value: 0
    property string title
    property Component headerBuilder: null
    property Component body: null
    property bool canTapOnHeader: false
    property color backgroundColor: "white"
    property real elevation: 2
}
