import QtQuick
import Zuno.Controls

// The loading placeholder of a video: a white box with the medium radius across the width
// under the moving light, grey to light grey.
Shimmer {
    id: loading

    implicitWidth: 300
    implicitHeight: loading.width * 9 / 16
    baseColor: "#E0E0E0"
    highlightColor: "#F5F5F5"

    Rectangle {
        width: loading.width
        height: loading.height
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: "white"
    }
}
