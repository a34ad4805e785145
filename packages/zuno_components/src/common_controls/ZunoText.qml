import QtQuick

// Every text a user sees: a screen reader reads it as static text named by what it shows.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    textFormat: Text.PlainText
}
