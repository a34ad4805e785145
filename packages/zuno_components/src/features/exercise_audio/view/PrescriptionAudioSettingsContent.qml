import QtQuick
import Zuno.ExerciseAudio

// The prescription player's audio settings sheet.
AudioSettingsSheet {
    kind: AudioSettingsSheetController.Prescription
    intro: qsTr("Select the types of audio you'd like to hear during each exercise.")
    confirmText: qsTr("CONFIRM")
}
