import QtQuick

// Every text a user sees: a screen reader reads it as static text named by what it shows. It
// draws in a style of the text theme (bodyMedium unless told otherwise) in zunoBlack; pages
// change only the colour and, here and there, the weight:
//   ZunoText { textStyle: TextTheme.headlineSmall; weight: 800; color: ColorTheme.zunoNavy }
// A weight of a view's own is 700 or 800: the bundled faces registered are the theme's and those
// (theme/bundled_fonts.h). Glyphs are rasterized by the font engine rather than turned into
// distance fields: no text is scaled or rotated, and a page's first frame comes sooner.
Text {
    id: label

    property font textStyle: TextTheme.bodyMedium
    property int weight: label.textStyle.weight

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    color: ColorTheme.zunoBlack
    font.family: label.textStyle.family
    font.pixelSize: label.textStyle.pixelSize
    font.weight: label.weight
}
