import QtQuick
import Zuno
import Zuno.Platform

// A white card whose header opens and closes its content. A tap on the header (only while
// enabled) toggles `controller`, then runs `tapAction`; the content's height animates. The tile
// follows its controller, whoever changes it.
Item {
    id: tile

    property ExpandedTileController controller: ExpandedTileController {}
    // The header: a title (given as text, or as a component) and an optional trailing control.
    property string titleText
    property Component title: null
    property Component leading: null
    property Component trailing: null
    property real trailingRotation: 0
    property Component content: null
    property var tapAction: null
    property int expansionDuration: 200
    readonly property bool isExpanded: tile.controller ? tile.controller.isExpanded : false

    implicitWidth: 375
    implicitHeight: card.height + 8

    function tap() {
        if (!tile.enabled || !tile.controller)
            return
        tile.controller.toggle()
        if (typeof tile.tapAction === "function")
            tile.tapAction.call(tile)
    }

    ZunoShadow {
        target: card
        targetRadius: card.radius
        kind: tile.isExpanded ? ({ color: "#29000000", x: 4, y: 6, blur: 12 }) : "container"
        hidden: ColorTheme.hideDropShadow
    }

    Rectangle {
        id: card
        x: 16
        y: 4
        width: tile.width - 32
        height: header.height + body.height
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: "white"
        clip: true

        Rectangle {
            id: header
            width: card.width
            height: Math.max(headerRow.implicitHeight + 48, 48)
            color: headerArea.pressed ? "#EEEEEE" : "white"
            radius: card.radius
            // Square bottom corners while open: the content continues below.
            Rectangle {
                visible: tile.isExpanded
                width: parent.width
                height: parent.radius
                anchors.bottom: parent.bottom
                color: parent.color
            }

            Row {
                id: headerRow
                x: 24
                y: 24
                width: header.width - 48
                spacing: 8

                Loader {
                    id: leadingLoader
                    sourceComponent: tile.leading
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item {
                    width: headerRow.width - leadingLoader.width - trailingLoader.width - 2 * headerRow.spacing
                    height: tile.title ? titleLoader.implicitHeight : titleLabel.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter

                    Loader {
                        id: titleLoader
                        width: parent.width
                        sourceComponent: tile.title
                    }
                    ZunoText {
                        id: titleLabel
                        width: parent.width
                        visible: !tile.title
                        text: tile.titleText
                        textStyle: TextTheme.titleMedium
                        wrapMode: Text.WordWrap
                    }
                }
                Loader {
                    id: trailingLoader
                    sourceComponent: tile.trailing
                    rotation: tile.trailingRotation
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            MouseArea {
                id: headerArea
                anchors.fill: parent
                enabled: tile.enabled
                onClicked: tile.tap()
            }

            Accessible.role: Accessible.Button
            Accessible.name: tile.titleText
            Accessible.onPressAction: tile.tap()
            AccessibleState.expandable: true
            AccessibleState.expanded: tile.isExpanded
            activeFocusOnTab: tile.enabled
            Keys.onSpacePressed: tile.tap()
            Keys.onReturnPressed: tile.tap()
            Keys.onEnterPressed: tile.tap()

            FocusRing {
                control: header
                targetRadius: header.radius
            }
        }

        Item {
            id: body
            anchors.top: header.bottom
            width: card.width
            height: tile.isExpanded ? contentLoader.implicitHeight + 24 : 0
            clip: true
            visible: height > 0

            Behavior on height {
                NumberAnimation {
                    duration: tile.expansionDuration
                    easing.type: Easing.InOutQuad
                }
            }

            Loader {
                id: contentLoader
                x: 24
                width: body.width - 48
                active: tile.isExpanded || body.height > 0
                sourceComponent: tile.content
            }
        }
    }
}
