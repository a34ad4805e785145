import QtQuick
import Zuno.Controls

// The module's app bar, drawn by the application theme's app-bar rules: its background is
// transparent with isAppBarTransparent, else the primary colour; icons and the title take the
// theme's icon and title colours (the primary colour when transparent, else white); the title is
// centred in labelMedium. Its shadow is the page's `elevation`, none under hideDropShadow (both
// decided in C++: AppTheme, ShadowImages.elevation). A page may paint its own `gradient` over the
// background. `leading` and `actions` sit at the start and the end; `titleItem` replaces the text
// title (a logo).
//   ZunoAppBar { title: "Health Score"; elevation: 1; actions: Component { CloseSdkButton {} } }
Item {
    id: bar

    property string title
    property Component titleItem: null
    property Component leading: null
    property Component actions: null
    property int elevation: 4
    property Gradient gradient: null
    readonly property color foreground: AppTheme.appBarForeground
    readonly property int drawnElevation: ShadowImages.elevation(bar.elevation, ColorTheme.hideDropShadow)

    width: parent ? parent.width : 0
    implicitHeight: 56
    height: implicitHeight
    z: 1

    ZunoShadow {
        target: fill
        kind: ({
                "elevation": bar.drawnElevation
            })
        fullWidth: true
    }

    Rectangle {
        id: fill
        objectName: "appBarFill"
        anchors.fill: parent
        color: AppTheme.appBarBackground
    }

    // The page's gradient over the background, in a rectangle of its own: a Rectangle whose colour
    // is transparent (isAppBarTransparent) draws nothing, its gradient included.
    Rectangle {
        objectName: "appBarGradient"
        anchors.fill: parent
        visible: bar.gradient !== null
        color: "white"
        gradient: bar.gradient
    }

    Loader {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        active: bar.leading !== null
        sourceComponent: bar.leading
    }

    Loader {
        anchors.centerIn: parent
        active: bar.titleItem !== null
        sourceComponent: bar.titleItem
    }

    ZunoText {
        anchors.centerIn: parent
        visible: bar.titleItem === null && bar.title !== ""
        textStyle: TextTheme.labelMedium
        color: AppTheme.appBarTitleColor
        text: bar.title
    }

    Loader {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: bar.actions !== null
        sourceComponent: bar.actions
    }
}
