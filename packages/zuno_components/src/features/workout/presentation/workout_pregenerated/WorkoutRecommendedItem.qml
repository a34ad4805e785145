import QtQuick
import Zuno.Controls

// A recommended session (a SessionCard row): its picture, name, duration and description in one
// tappable row, which a screen reader hears once, by its one name.
RoundedContainer {
    id: item

    required property double templateId
    required property string name
    required property string imageUrl
    required property string durationText
    required property string description
    required accessibleName

    signal opened(double templateId)

    implicitHeight: Math.max(72, texts.implicitHeight) + 2 * 16
    color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")
    tappable: true
    onTap: item.opened(item.templateId)

    Row {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        RoundedCachedImage {
            width: 72
            height: 72
            radius: ColorTheme.kSmallBorderRadiusCircular
            imageUrl: item.imageUrl
        }

        Column {
            id: texts
            width: parent.width - 72 - 16
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(nameText.implicitHeight, durationLabel.implicitHeight)

                ZunoText {
                    id: nameText
                    width: Math.min(180, parent.width - durationLabel.implicitWidth - 8)
                    textStyle: TextTheme.titleSmall
                    color: ColorTheme.zunoNavy
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: item.name
                    Accessible.ignored: true
                }

                ZunoText {
                    id: durationLabel
                    anchors.right: parent.right
                    textStyle: TextTheme.labelSmall
                    color: ColorTheme.session
                    text: item.durationText
                    Accessible.ignored: true
                }
            }

            ZunoText {
                width: Math.min(200, parent.width)
                textStyle: TextTheme.bodyMedium
                color: ColorTheme.zunoGrey
                maximumLineCount: 3
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: item.description
                Accessible.ignored: true
            }
        }
    }
}
