import QtQuick

// The prescription player's audio settings sheet.
AudioSettingsSheet {
    holderName: "prescriptionAudioSettingsControllerProvider"
    intro: "Select the types of audio you'd like to hear during each exercise."
    confirmText: "CONFIRM"
}
