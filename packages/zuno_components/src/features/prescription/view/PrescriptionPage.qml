import QtQuick

// Not built yet: shows its route name and a way back.
PlaceholderPage {
    routeName: "prescription"
    property int index: -1
    property double prescribedExerciseId
}
