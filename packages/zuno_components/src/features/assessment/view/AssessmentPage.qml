import QtQuick

// Not built yet: shows its route name and a way back.
PlaceholderPage {
    routeName: "assessment"
    property double assessmentId
}
