import QtQuick

// Loading skeleton of a title: a bar 200 × 24 and, 8 below, a bar 100 × 12.
Column {
    spacing: 8

    Rectangle {
        width: 200
        height: 24
        color: "white"
    }

    Rectangle {
        width: 100
        height: 12
        color: "white"
    }
}
