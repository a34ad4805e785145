import QtQuick
import Zuno
import Zuno.Platform

// A recommended session: its picture, name, duration and description in one tappable row. The
// template comes from the scope the item is built in (currentMiniWorkoutProvider).
RoundedContainer {
    id: item

    readonly property var workout: current.hasValue ? current.value : ({})

    Holder {
        id: current
        name: "currentMiniWorkoutProvider"
    }

    implicitHeight: Math.max(72, texts.implicitHeight) + 2 * 16
    color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")
    tappable: true
    accessibleName: item.workout.name ?? ""
    accessibleDescription: qsTr("%1 min. %2").arg(item.workout.duration ?? 0).arg(item.workout.description ?? "")
    onTap: current.invoke("open")

    Row {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        RoundedCachedImage {
            width: 72
            height: 72
            radius: ColorTheme.kSmallBorderRadiusCircular
            imageUrl: item.workout.linkToImage ?? ""
        }

        Column {
            id: texts
            width: parent.width - 72 - 16
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(name.implicitHeight, duration.implicitHeight)

                ZunoText {
                    id: name
                    width: Math.min(180, parent.width - duration.implicitWidth - 8)
                    textStyle: TextTheme.titleSmall
                    color: ColorTheme.zunoNavy
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: item.workout.name ?? ""
                }

                ZunoText {
                    id: duration
                    anchors.right: parent.right
                    textStyle: TextTheme.labelSmall
                    color: ColorTheme.session
                    text: qsTr("%1 min").arg(item.workout.duration ?? 0)
                }
            }

            ZunoText {
                width: Math.min(200, parent.width)
                textStyle: TextTheme.bodyMedium
                color: ColorTheme.zunoGrey
                maximumLineCount: 3
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: item.workout.description ?? ""
            }
        }
    }
}
