import QtQuick
import Zuno.Platform

// Renders a Navigator's stack, filling its parent. Pages and full-screen dialogs cover what is
// below them (covered routes stay alive with their state, hidden and disabled); dialogs sit in the
// centre over the dimmed route below; bottom sheets rise from the bottom over it. Each route's page
// is loaded from the navigator's resolved URL with the route's arguments as initial properties.
// Inside a page, NavigatorRoute.navigator / .route / .index tell the page where it stands.
Item {
    id: view

    required property Navigator navigator

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Repeater {
        model: view.navigator

        delegate: RouteLayer {
            id: layer

            readonly property bool dialog: kind === "dialog"
            readonly property bool sheet: kind === "bottomSheet"

            anchors.fill: parent
            z: index
            visible: !covered
            enabled: current

            // Dims the route below; a tap on it closes a sheet, never a dialog.
            Rectangle {
                anchors.fill: parent
                visible: layer.dialog || layer.sheet
                color: "#8a000000"

                MouseArea {
                    anchors.fill: parent
                    onClicked: if (layer.sheet) layer.navigator.pop()
                }
            }

            // A page fills the layer; a dialog is centred with 40 on each side; a sheet takes the
            // width at the bottom. Dialogs and sheets are as high as their page wants.
            Loader {
                id: loader

                x: layer.dialog ? 40 : 0
                y: layer.dialog ? (layer.height - height) / 2 : layer.sheet ? layer.height - height : 0
                width: layer.dialog ? layer.width - 80 : layer.width
                height: layer.dialog || layer.sheet ? implicitHeight : layer.height
                transform: Translate {
                    id: slide
                }

                onLoaded: if (layer.sheet) slideIn.start()

                NumberAnimation {
                    id: slideIn
                    target: slide
                    property: "y"
                    from: loader.height
                    to: 0
                    duration: 250
                    easing.type: Easing.OutCubic
                }
            }

            Component.onCompleted: loader.setSource(layer.source, layer.arguments)
        }
    }
}
