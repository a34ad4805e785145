import QtQuick
import Zuno.Controls

// A feature tile of the dashboard: the icon in a white circle, the title and the text, in a
// rounded container that says when it is tapped.
RoundedContainer {
    id: container

    // A row of HealthDashboardController.tiles; a tap is the page's to act on (`tap`).
    required property string itemKey
    required property string icon
    required property string title
    required property string text

    implicitHeight: content.implicitHeight + 2 * 16
    color: ColorTheme.orElse(ColorTheme.dashboardItemsBackground, "white")
    borderRadius: ColorTheme.kMediumBorderRadiusCircular
    tappable: true
    accessibleName: container.title
    accessibleDescription: container.text

    Row {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        Item {
            id: leading
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50

            ZunoShadow {
                target: circle
                targetRadius: circle.radius
                kind: "card"
            }

            Rectangle {
                id: circle
                anchors.fill: parent
                radius: width / 2
                color: "white"
            }

            TintedIcon {
                anchors.centerIn: parent
                width: 26
                height: 26
                source: container.icon
                color: ColorTheme.dashboardIconsColor
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - leading.width - content.spacing
            spacing: 4

            ZunoText {
                width: parent.width
                textStyle: TextTheme.headlineSmall
                color: ColorTheme.zunoNavy
                wrapMode: Text.WordWrap
                text: container.title
            }

            ZunoText {
                width: parent.width
                textStyle: TextTheme.bodyMedium
                color: ColorTheme.zunoGrey
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: container.text
            }
        }
    }
}
