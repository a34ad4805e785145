import QtQuick

// A static copy of the directory page for the start-up benchmark: the same texts in the same
// fonts, the same pictures, shadows (the module's own nine-patches, saved as files) and sizes,
// in plain Qt Quick with no module code. What it costs is what the page's look costs.
Rectangle {
    id: page

    required property url assets

    color: "white"

    Flickable {
        id: scroller
        y: bar.height
        width: parent.width
        height: parent.height - bar.height - footer.height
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
                label: "Test your moves"
                title: "Assessments"
                accent: "#3E66B9"
                thumbnail: page.assets + "/assessments_thumbnail.png"
            }

            Item {
                width: 1
                height: 40
            }

            Section {
                label: "Improve your moves"
                title: "Prescriptions"
                accent: "#38BFA7"
                thumbnail: page.assets + "/prescriptions_thumbnail.png"
            }
        }
    }

    Item {
        id: bar
        width: parent.width
        height: 56
        z: 1

        BorderImage {
            x: -15 - 30
            y: -14
            width: bar.width + 30 + 60
            height: bar.height + 14 + 16
            source: "appbar_shadow.png"
            border { left: 30; top: 30; right: 30; bottom: 32 }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#172957" }
                GradientStop { position: 1; color: "#3E66B9" }
            }
        }

        Image {
            id: logo
            anchors.centerIn: parent
            height: 16
            width: logo.height * logo.implicitWidth / Math.max(1, logo.implicitHeight)
            sourceSize.height: 32
            source: page.assets + "/zuno_logo_white.svg"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        Image {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: page.assets + "/icon_close.svg"
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 60

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -8
            spacing: 4

            Label {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                text: "Powered by"
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                height: 16
                width: height * implicitWidth / Math.max(1, implicitHeight)
                source: page.assets + "/zuno_logo_small.png"
                sourceSize.height: 16
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }
    }

    component Label: Text {
        textFormat: Text.PlainText
        renderType: Text.NativeRendering
        color: "#4F4F4F"
        font.family: "Montserrat"
        font.pixelSize: 14
        font.weight: 400
    }

    component Section: Column {
        id: section

        property string label
        property string title
        property color accent
        property url thumbnail

        width: parent ? parent.width : 0
        spacing: 4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: section.label
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 28
            font.weight: 800
            color: section.accent
            text: section.title
        }

        Item {
            width: 1
            height: 12
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 220

            BorderImage {
                x: -15
                y: -12
                width: 260 + 15 + 15
                height: 220 + 12 + 18
                source: "card_shadow.png"
                border { left: 40; top: 40; right: 40; bottom: 46 }
            }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "white"
            }

            Image {
                anchors.centerIn: parent
                width: 200
                height: width * implicitHeight / Math.max(1, implicitWidth)
                source: section.thumbnail
                sourceSize.width: 200
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }
    }
}
