import QtQuick
import Zuno
import Zuno.Platform

// "completed/total complete" (assessmentsCounterTextProvider).
ZunoText {
    Holder {
        id: counter
        name: "assessmentsCounterTextProvider"
    }

    horizontalAlignment: Text.AlignHCenter
    textStyle: TextTheme.bodyLarge
    color: ColorTheme.zunoGrey
    text: counter.hasValue ? counter.value : ""
}
