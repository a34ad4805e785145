import QtQuick
import Zuno.Controls
import Zuno.ExerciseAudio
import Zuno.Platform

// The body of both audio settings sheets: the title, the intro, the three switches of the
// workout's or the prescription player's settings (`kind`), and the confirm button. Each switch
// redraws from its own field; a tap inverts it. Confirm closes the sheet (the player below then plays again).
Column {
    id: sheet

    property int kind: AudioSettingsSheetController.Workout
    property string intro
    property string confirmText

    width: parent ? parent.width : 295
    topPadding: 40
    bottomPadding: 32

    AudioSettingsSheetController {
        id: settings
        kind: sheet.kind
    }

    ZunoText {
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        textStyle: TextTheme.headlineMedium
        color: ColorTheme.zunoNavy
        text: qsTr("Audio Settings")
    }

    Item {
        width: 1
        height: 8
    }

    ZunoText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: sheet.intro
    }

    Item {
        width: 1
        height: 48
    }

    Column {
        x: 24
        width: sheet.width - 48
        spacing: 28

        CircleCheckboxListTile {
            width: parent.width
            title: qsTr("Exercise Name")
            subtitle: qsTr("Exercise name at beginning of set")
            value: settings.audioName
            onChanged: settings.setAudioName()
        }

        CircleCheckboxListTile {
            width: parent.width
            title: qsTr("Timing Cues")
            subtitle: qsTr("Countdowns and half-way notifications")
            value: settings.timingCues
            onChanged: settings.setTimingCues()
        }

        CircleCheckboxListTile {
            width: parent.width
            title: qsTr("Form Tips")
            subtitle: qsTr("Guidance on setting up each exercise ")
            value: settings.formTips
            onChanged: settings.setFormTips()
        }
    }

    Item {
        width: 1
        height: 80
    }

    FilledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, sheet.width - 48)
        text: sheet.confirmText
        onClicked: NavigatorRoute.close("confirm")
    }
}
