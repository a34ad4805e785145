import QtQuick
import Zuno.Controls
import Zuno.Video

// The exercise item's dialog: the exercise's name above its video.
Column {
    id: dialog

    property string name
    property string videoUrl

    width: parent ? parent.width : 295
    spacing: 16
    topPadding: 24
    bottomPadding: 24

    ZunoText {
        width: dialog.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: TextTheme.titleLarge
        color: ColorTheme.zunoNavy
        text: dialog.name
    }

    CachedVideoPlayer {
        width: dialog.width
        height: 250
        url: dialog.videoUrl
    }
}
