import QtQuick

// Space at the top of a page's content that clears the top controls.
Item {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 91
}
