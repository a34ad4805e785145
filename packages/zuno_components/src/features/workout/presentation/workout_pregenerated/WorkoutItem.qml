import QtQuick
import Zuno
import Zuno.Platform

// A session in a category row or the grid: its picture in a 160 × 160 tappable box and its name
// below. The template comes from the scope the item is built in (currentMiniWorkoutProvider).
Column {
    id: item

    readonly property var workout: current.hasValue ? current.value : ({})

    Holder {
        id: current
        name: "currentMiniWorkoutProvider"
    }

    width: 160
    spacing: 8

    RoundedContainer {
        width: 160
        height: 160
        color: ColorTheme.orElse(ColorTheme.sessionsItemsBackground, "white")
        tappable: true
        accessibleName: item.workout.name ?? ""
        onTap: current.invoke("open")

        RoundedCachedImage {
            anchors.fill: parent
            radius: ColorTheme.kMediumBorderRadiusCircular
            imageUrl: item.workout.linkToImage ?? ""
        }
    }

    ZunoText {
        width: 160
        horizontalAlignment: Text.AlignHCenter
        textStyle: TextTheme.bodyMedium
        color: ColorTheme.zunoBlack
        wrapMode: Text.WordWrap
        text: item.workout.name ?? ""
    }
}
