import QtQuick
import QtQuick.Controls.Material
import Zuno.Controls

// While the assessment loads: the page frame with a large progress ring.
ZunoScaffold {
    backgroundColor: ColorTheme.assessmentsLight
    foregroundColor: ColorTheme.assessmentsBackground
    heightTop: 72
    contentTopPadding: 56

    BusyIndicator {
        anchors.centerIn: parent
        width: 100
        height: 100
        running: visible
        Material.accent: ColorTheme.zunoNavy
        Accessible.name: qsTr("Loading")
    }
}
