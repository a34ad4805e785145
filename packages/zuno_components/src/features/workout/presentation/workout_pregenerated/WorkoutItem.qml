import QtQuick
import Zuno.Controls

// A session in a category row or the grid (a SessionCard row): its picture in a 160 × 160
// tappable box and its name below. A screen reader hears the card once, by its one name.
Column {
    id: item

    required property double templateId
    required property string name
    required property string imageUrl
    required property string accessibleName

    signal opened(double templateId)

    width: 160
    spacing: 8

    RoundedContainer {
        width: 160
        height: 160
        color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")
        tappable: true
        accessibleName: item.accessibleName
        onTap: item.opened(item.templateId)

        RoundedCachedImage {
            anchors.fill: parent
            radius: ColorTheme.kMediumBorderRadiusCircular
            imageUrl: item.imageUrl
        }
    }

    ZunoText {
        width: 160
        horizontalAlignment: Text.AlignHCenter
        textStyle: TextTheme.bodyMedium
        color: ColorTheme.zunoBlack
        wrapMode: Text.WordWrap
        text: item.name
        // Said with the card's name.
        Accessible.ignored: true
    }
}
