import QtQuick
import Zuno.ExerciseAudio

// The workout exercise screen's audio settings sheet.
AudioSettingsSheet {
    kind: AudioSettingsSheetController.Workout
    intro: qsTr("Select the types of audio you\u2019d like to hear during each exercise.")
    confirmText: qsTr("Confirm")
}
