#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSizeF>
#include <QString>

namespace zuno {

// A text's drop shadow: the text laid out as a Text item lays it out (its font, width, wrap
// mode and horizontal alignment), in the shadow's colour, blurred. Logical pixels.
struct TextShadowParams
{
    QString text;
    QFont font;
    qreal width = 0; // the text's width; 0: as wide as its longest line
    int alignment = Qt::AlignLeft;
    int wrapMode = 0; // a QTextOption::WrapMode, as Text.wrapMode gives it
    QRgb color = 0;
    qreal blurRadius = 0;
    qreal devicePixelRatio = 1;

    bool operator==(const TextShadowParams &) const = default;
};

// The room on every side of the text that the blur reaches into: three sigmas and a pixel.
int textShadowReach(qreal blurRadius);

// The laid-out text's size (without the reach).
QSizeF textShadowTextSize(const TextShadowParams &params);

// The shadow at its device pixel ratio: the text's size with the reach on every side, the
// text's top left at (reach, reach). Empty for an empty text, or an image larger than 4096
// device pixels a side.
QImage renderTextShadow(const TextShadowParams &params);

} // namespace zuno
