import QtQuick
import Zuno.Controls
import Zuno.Directory
import Zuno.Platform

// The directory: the two picture tiles that open the assessments and the prescriptions, under an
// app bar with the logo and the module's close button, over the "Powered by" footer.
Rectangle {
    id: page

    // What a screen reader says when the page arrives.
    NavigatorRoute.title: qsTr("zuno")

    color: AppTheme.scaffoldBackground

    DirectoryController {
        id: controller
    }

    Flickable {
        id: scroller
        y: appBar.height
        width: parent.width
        height: parent.height - appBar.height - footer.height
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            y: 32
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(scroller.width - 48, 300)

            Section {
                label: qsTr("Test your moves")
                title: qsTr("Assessments")
                accent: ColorTheme.assessments
                thumbnail: "assets/assessments_thumbnail.png"
                onTap: controller.openAssessments()
            }

            Item {
                width: 1
                height: 40
            }

            Section {
                label: qsTr("Improve your moves")
                title: qsTr("Prescriptions")
                accent: ColorTheme.prescriptions
                thumbnail: "assets/prescriptions_thumbnail.png"
                onTap: controller.openPrescriptions()
            }
        }
    }

    ZunoAppBar {
        id: appBar

        elevation: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ColorTheme.zunoNavy
            }
            GradientStop {
                position: 1
                color: ColorTheme.assessments
            }
        }
        titleItem: Image {
            id: logo
            height: 16
            width: logo.height * logo.implicitWidth / Math.max(1, logo.implicitHeight)
            sourceSize.height: 32
            source: "assets/zuno_logo_white.svg"
            fillMode: Image.PreserveAspectFit
            smooth: true
            // The page is named so (its route's title); the logo itself is not read.
            Accessible.ignored: true
        }
        actions: CloseSdkButton {}
    }

    PoweredByBottom {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        showShadow: false
    }

    // One heading and its picture tile.
    component Section: Column {
        id: section

        property string label
        property string title
        property color accent
        property url thumbnail

        signal tap

        width: parent ? parent.width : 0
        spacing: 4

        ZunoText {
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: TextTheme.bodyLarge
            text: section.label
        }

        ZunoText {
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: TextTheme.headlineLarge
            color: section.accent
            text: section.title
        }

        Item {
            width: 1
            height: 12
        }

        PictureTile {
            anchors.horizontalCenter: parent.horizontalCenter
            accessibleName: qsTr("Open %1").arg(section.title)
            highlight: section.accent
            thumbnail: section.thumbnail
            onTap: section.tap()
        }
    }
}
