import QtQuick

// Not built yet: shows its route name and a way back.
PlaceholderPage {
    routeName: "relief"
    property double reliefId
}
