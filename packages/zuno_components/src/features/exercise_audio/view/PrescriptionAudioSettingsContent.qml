import QtQuick

// The prescription player's audio settings sheet.
AudioSettingsSheet {
    holderName: "prescriptionAudioSettingsControllerProvider"
    intro: qsTr("Select the types of audio you'd like to hear during each exercise.")
    confirmText: qsTr("CONFIRM")
}
