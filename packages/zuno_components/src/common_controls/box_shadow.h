#pragma once

#include <QColor>
#include <QRgb>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace zuno {

// One blurred copy of a box: its colour, offset and Gaussian sigma, grown (or shrunk) by
// `spread` on every side. Units are logical pixels.
struct ShadowLayer
{
    QRgb color = 0;
    qreal dx = 0;
    qreal dy = 0;
    qreal sigma = 0;
    qreal spread = 0;

    bool operator==(const ShadowLayer &) const = default;
};

// A shadow behind a box: its layers, drawn in order.
struct BoxShadow
{
    std::vector<ShadowLayer> layers;

    bool operator==(const BoxShadow &) const = default;
};

// A blur radius as the Gaussian sigma box shadows use for it (0.57735 × radius + 0.5; no blur
// for a radius of 0).
qreal blurSigma(qreal blurRadius);

// A box shadow of one colour, offset and blur radius.
BoxShadow boxShadow(QRgb color, qreal dx, qreal dy, qreal blurRadius);

// The module's shadows: "card", "container", "button", "indicator"; nothing for other names.
std::optional<BoxShadow> namedShadow(const QString &name);

// The Material elevation shadow of a level (0 is none; levels beyond 24 draw as 24): umbra,
// penumbra and ambient layers.
BoxShadow elevationShadow(int level);

// The elevation of a bar or a raised control under the colour theme: none when hideDropShadow is
// on, else its own (the directory's app bar 3, a raised choice 1, ...). Negative levels are 0.
int themedElevation(int own, bool hideDropShadow);

// hideDropShadow hides the module's named shadows (a `kind` that is a name) and no others.
bool hiddenByTheme(const QVariant &kind, bool hideDropShadow);

// The shadow a view asks for by `kind`: a name of the module's shadows, a shadow of its own
// {color, x, y, blur}, or {elevation: level}. The colour theme's hideDropShadow hides the named
// shadows only. Nothing (no shadow drawn) for a hidden, unknown or empty shadow.
std::optional<BoxShadow> shadowForKind(const QVariant &kind, bool hideDropShadow);

} // namespace zuno
