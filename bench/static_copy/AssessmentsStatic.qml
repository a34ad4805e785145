import QtQuick

// A static copy of the assessments page for the list benchmark: the same background and sheet,
// heading, counter, tiles (shadow, rounded surface and its opaque middle, picture box, title,
// two lines of description) and sizes, in plain Qt Quick with no module code, over a model of
// plain numbers. What it costs to scroll is what the page's look costs.
Item {
    id: page

    required property url assets
    // The tiles' pictures: as many files as the module's page has picture addresses.
    required property var pictures

    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#E7EBF4"
    }

    Rectangle {
        y: 220
        width: parent.width
        height: Math.max(0, parent.height - 220) + radius
        radius: 20
        color: "white"
    }

    ListView {
        id: list
        objectName: "static-list"
        y: 72
        width: parent.width
        height: parent.height - 72
        clip: true
        model: 1000
        boundsBehavior: Flickable.DragAndOvershootBounds
        cacheBuffer: 400
        reuseItems: true

        header: Column {
            x: 24
            width: list.width - 48
            spacing: 8

            Item {
                width: 1
                height: 32
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: heading.implicitWidth
                implicitHeight: heading.implicitHeight

                Label {
                    y: 1
                    font.pixelSize: 28
                    font.weight: 800
                    color: "#29000000"
                    text: heading.text
                }

                Label {
                    id: heading
                    font.pixelSize: 28
                    font.weight: 800
                    color: "#3E66B9"
                    text: "Assessments"
                }
            }

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 14
                text: "0/1000 complete"
            }

            Item {
                width: 1
                height: 52
            }
        }

        delegate: Item {
            id: row
            required property int index
            x: 24
            width: list.width - 48
            height: 98 + 12

            Item {
                id: tile
                width: parent.width
                height: 98

                BorderImage {
                    x: -13
                    y: -12
                    width: tile.width + 13 + 17
                    height: tile.height + 12 + 18
                    source: "container_shadow.png"
                    border { left: 50; top: 50; right: 54; bottom: 56 }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: "#F9F7F4"
                }

                Rectangle {
                    x: 20
                    y: 1
                    width: tile.width - 40
                    height: tile.height - 2
                    color: "#F9F7F4"
                }

                Rectangle {
                    id: picture
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    height: 82
                    radius: 10
                    color: "white"

                    Image {
                        anchors.fill: parent
                        anchors.margins: 2
                        source: page.pictures[(row.index + 1) % page.pictures.length]
                        sourceSize.width: 78
                        sourceSize.height: 78
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                }

                Column {
                    anchors.left: picture.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 12 + 25 + 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Label {
                        width: parent.width
                        font.pixelSize: 14
                        font.weight: 800
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        text: "Assessment " + (row.index + 1)
                    }

                    Label {
                        width: parent.width
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        text: "A short description of assessment " + (row.index + 1) + " that takes two lines on the tile."
                    }
                }
            }
        }
    }

    Item {
        x: 24
        y: 48
        width: 35
        height: 35

        BorderImage {
            x: -15
            y: -12
            width: 35 + 15 + 15
            height: 35 + 12 + 18
            source: "button_shadow.png"
            border { left: 32; top: 29; right: 32; bottom: 35 }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "white"
        }

        Image {
            anchors.fill: parent
            anchors.margins: 8
            sourceSize: Qt.size(19, 19)
            source: page.assets + "/icon_arrow_back.svg"
        }
    }

    component Label: Text {
        textFormat: Text.PlainText
        renderType: Text.NativeRendering
        color: "#4F4F4F"
        font.family: "Montserrat"
        font.pixelSize: 12
        font.weight: 400
    }
}
