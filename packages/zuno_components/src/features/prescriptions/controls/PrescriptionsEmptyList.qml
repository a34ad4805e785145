import QtQuick
import Zuno.Controls

// No prescriptions yet: two centred texts, 150 below the header.
Column {
    id: empty

    topPadding: 150 - 36
    spacing: 16

    ZunoText {
        x: 24
        width: empty.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: TextTheme.titleLarge
        color: ColorTheme.zunoNavy
        text: qsTr("You won't have any prescriptions\u2026 yet!")
    }

    ZunoText {
        x: 24
        width: empty.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: TextTheme.bodyMedium
        color: ColorTheme.zunoNavy
        text: qsTr("Complete your assessments to get exercises prescribed for you.")
    }
}
