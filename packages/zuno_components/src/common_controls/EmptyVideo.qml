import QtQuick
import QtQuick.Layouts

// Stands in for a missing exercise video; takes the rest of its column, 16 from every side.
EmptyImage {
    message: qsTr("No video found for this exercise")
    pictureHeight: 85
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.margins: 16
    implicitHeight: 200
}
