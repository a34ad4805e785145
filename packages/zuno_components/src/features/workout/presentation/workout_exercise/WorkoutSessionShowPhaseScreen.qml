import QtQuick
import Zuno.Controls

// Introduces a block: "Phase N / M" and the block's name; moves on by itself after 6 s.
SessionPauseFrame {
    id: screen

    Column {
        width: parent.width
        spacing: 8

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextTheme.labelMedium
            text: screen.screen.title
        }

        ZunoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: TextTheme.headlineMedium
            color: ColorTheme.zunoNavy
            text: screen.screen.name
        }
    }
}
