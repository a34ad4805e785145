import QtQuick
import Zuno.Platform

// Renders a Navigator's stack, filling its parent. Pages and full-screen dialogs cover what is
// below them (covered routes stay alive with their state, hidden and disabled); dialogs fade in
// at the centre over the dimmed route below; bottom sheets rise from the bottom over it. Dialogs
// and sheets leave with their arrival played backwards, still shown (and no longer enabled)
// while they leave. Each route's page is loaded from the navigator's resolved URL with the
// route's arguments as initial properties. Inside a page, NavigatorRoute tells the page where
// it stands (navigator_route.h).
//
// Keys: the top route has the focus (a route that arrives takes it, and when it leaves the route
// below gets it back on the control that had it); Tab stays inside the top route, as the routes
// below it are disabled. The system back key (Android's back, Escape on a desktop) goes to the top
// route (RouteLayer.back): its page's own handler, or the navigator's step for its kind.
FocusScope {
    id: view

    required property Navigator navigator

    // The top layer: rows 0 .. depth - 1 are the stack.
    function topLayer(): RouteLayer {
        return view.navigator ? layers.itemAt(view.navigator.depth - 1) as RouteLayer : null;
    }

    function systemBack(): bool {
        const layer = view.topLayer();
        return layer !== null && layer.back();
    }

    function playLeaveAnimations() {
        if (view.navigator)
            view.navigator.leaveAnimations = true;
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onNavigatorChanged: view.playLeaveAnimations()
    Component.onCompleted: view.playLeaveAnimations()

    // The module covers the host's screens: a back key that reaches it is the module's, also where
    // it does nothing (a dialog that keeps to its buttons), press and release (Android acts on the
    // release of a back key nobody took, leaving the host's screen under the module). A held key
    // repeats nothing: one press, one step back.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Back && event.key !== Qt.Key_Escape)
            return;
        if (!event.isAutoRepeat)
            view.systemBack();
        event.accepted = true;
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape)
            event.accepted = true;
    }

    // Announcer's messages: a notification that appears with each, which a screen reader speaks
    // when it has finished what it is saying. It draws nothing.
    Item {
        id: notice
        width: 1
        height: 1
        visible: false
        z: -1
        Accessible.role: Accessible.Notification
        Accessible.name: Announcer.message

        Connections {
            target: Announcer

            function onAnnounced() {
                notice.visible = false;
                notice.visible = true;
            }
        }
    }

    Repeater {
        id: layers
        model: view.navigator

        delegate: RouteLayer {
            id: layer

            readonly property bool dialog: kind === "dialog"
            readonly property bool sheet: kind === "bottomSheet"
            readonly property bool animated: layer.dialog || layer.sheet
            readonly property int transition: layer.sheet ? 250 : 150
            // 0 away, 1 in place: arrival runs it up, leaving back down.
            property real shown: layer.animated ? 0 : 1

            function leave() {
                arrive.stop();
                if (layer.animated)
                    depart.start();
                else
                    layer.navigator.finishLeaving(layer.routeId);
            }

            anchors.fill: parent
            z: index
            visible: !covered
            enabled: current
            focus: current
            pane: loader

            onLeavingChanged: if (layer.leaving) layer.leave()

            // Dims the route below; what a tap on it does is the navigator's rule.
            Rectangle {
                anchors.fill: parent
                visible: layer.animated
                opacity: layer.shown
                color: "#8a000000"

                // A screen reader cannot tap outside a sheet: where that tap closes the route,
                // the dim is its "Close".
                MouseArea {
                    anchors.fill: parent
                    onClicked: layer.dimTapped()

                    Accessible.role: Accessible.Button
                    Accessible.name: layer.closesOnDimTap && !layer.leaving ? qsTr("Close") : ""
                    Accessible.ignored: !layer.closesOnDimTap || layer.leaving
                    Accessible.onPressAction: layer.dimTapped()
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
                opacity: layer.dialog ? layer.shown : 1
                // Moving the focus into a route makes a screen reader say what it is: the dialog or
                // the page by its title.
                Accessible.role: layer.kind === "page" ? Accessible.Pane : Accessible.Dialog
                Accessible.name: layer.paneName
                transform: Translate {
                    y: layer.sheet ? (1 - layer.shown) * loader.height : 0
                }

                onLoaded: {
                    if (layer.animated && !layer.leaving)
                        arrive.start();
                    layer.focusFirstControl();
                }
            }

            NumberAnimation {
                id: arrive
                target: layer
                property: "shown"
                to: 1
                duration: layer.transition
                easing.type: layer.sheet ? Easing.OutCubic : Easing.Linear
            }

            // The arrival backwards: the same duration, the easing reversed in time.
            NumberAnimation {
                id: depart
                target: layer
                property: "shown"
                to: 0
                duration: layer.transition
                easing.type: layer.sheet ? Easing.InCubic : Easing.Linear
                onFinished: layer.navigator.finishLeaving(layer.routeId)
            }

            Component.onCompleted: loader.setSource(layer.source, layer.arguments)
        }
    }
}
