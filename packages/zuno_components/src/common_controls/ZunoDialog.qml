import QtQuick
import Zuno.Platform

// The page of the module's dialog route (routing/zuno_dialog.h): the QML type `child`, given
// `childArguments` as its properties, in a white box with the medium radius, and a round close
// button over the box's top right corner, 24 from the right, that closes the dialog with false.
// The system back key does what that button does.
Item {
    id: dialog

    property string child
    property var childArguments: ({})

    implicitWidth: 295
    implicitHeight: box.y + box.height

    // A screen reader names the dialog by its content's title, where it has one.
    readonly property var shown: content.item
    NavigatorRoute.title: dialog.shown && typeof dialog.shown.title === "string" ? dialog.shown.title : ""
    NavigatorRoute.handlesBack: true
    NavigatorRoute.onBackRequested: NavigatorRoute.close(false)

    Rectangle {
        id: box
        y: close.height / 2
        width: parent.width
        height: content.implicitHeight
        radius: ColorTheme.kMediumBorderRadiusCircular
        color: "white"

        Loader {
            id: content
            width: parent.width
        }
    }

    RoundedButton {
        id: close
        anchors.right: parent.right
        anchors.rightMargin: 24
        iconSource: "assets/icon_close.svg"
        text: qsTr("Close")
        // Closes the dialog it is on (by its route), never whatever is on top by then.
        onClicked: NavigatorRoute.close(false)
    }

    // The child is a view of any module: the navigator knows which module's file it is.
    Component.onCompleted: {
        if (dialog.child !== "" && dialog.NavigatorRoute.navigator)
            content.setSource(dialog.NavigatorRoute.navigator.sourceOf(dialog.child), dialog.childArguments);
    }
}
