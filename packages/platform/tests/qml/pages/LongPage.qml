import QtQuick
import QtQuick.Controls

// More buttons than fit, in a column and in a horizontal row, for focus to scroll to.
Flickable {
    id: page

    contentHeight: column.height

    Column {
        id: column
        width: page.width
        spacing: 40

        Repeater {
            model: 20
            delegate: Button {
                required property int index
                text: "Row " + index
            }
        }

        ListView {
            objectName: "strip"
            width: page.width
            height: 60
            orientation: ListView.Horizontal
            spacing: 40
            model: 12
            delegate: Button {
                required property int index
                width: 120
                text: "Column " + index
            }
        }
    }
}
