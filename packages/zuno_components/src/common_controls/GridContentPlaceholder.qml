import QtQuick

// Loading skeleton of a row of cards: a bar 180 × 12, then three squares 150 × 150, 8 apart.
Column {
    spacing: 16

    Rectangle {
        width: 180
        height: 12
        color: "white"
    }

    Row {
        spacing: 8

        Repeater {
            model: 3

            Rectangle {
                width: 150
                height: 150
                radius: ColorTheme.kMediumBorderRadiusCircular
                color: "white"
            }
        }
    }
}
