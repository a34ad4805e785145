/*
 * Turns a view's request for a shadow into layers ready to draw. shadowForKind is the entry that
 * picks the source: a fixed named shadow, an elevation level looked up in a table, or a colour,
 * offset and blur given by the view. Named and custom shadows are a single layer built by
 * boxShadow, elevations are three. Whatever would draw nothing ends as nullopt, so callers need
 * not look into the layers.
 */
#include "common_controls/box_shadow.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

namespace zuno {

// A radius of 6 gives 6 × 0.57735 + 0.5 = 3.9641; negative radii count as no blur.
qreal blurSigma(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

BoxShadow boxShadow(QRgb color, qreal dx, qreal dy, qreal blurRadius)
{
    return BoxShadow{{ShadowLayer{color, dx, dy, blurSigma(blurRadius), 0}}};
}

// Names match exactly, case included. Colours are AARRGGBB: 0x29 is an alpha of 41, about 16%
// black, and 0x14 is 20, about 8%.
std::optional<BoxShadow> namedShadow(const QString &name)
{
    if (name == QLatin1String("card"))
        return boxShadow(0x29000000, 0, 3, 6);
    if (name == QLatin1String("container"))
        return boxShadow(0x29000000, 2, 3, 6);
    if (name == QLatin1String("button"))
        return boxShadow(0x14000000, 0, 3, 6);
    if (name == QLatin1String("indicator"))
        return boxShadow(0x29000000, 0, 2, 4);
    return std::nullopt;
}

namespace {

// Offset, blur and spread of the umbra, penumbra and ambient shadows of each Material elevation
// (the style's own table; its blurs are CSS blurs, sigma = blur / 2).
struct ElevationLayer
{
    int offset, blur, spread;
};
// The row index is the level, 0 to 24, and each row keeps the order umbra, penumbra, ambient that
// kElevationColors follows too.
constexpr std::array<std::array<ElevationLayer, 3>, 25> kElevations{{
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},       {{{1, 3, 0}, {1, 1, 0}, {2, 1, -1}}},
    {{{1, 5, 0}, {2, 2, 0}, {3, 1, -2}}},      {{{1, 8, 0}, {3, 4, 0}, {3, 3, -2}}},
    {{{2, 4, -1}, {4, 5, 0}, {1, 10, 0}}},     {{{3, 5, -1}, {5, 8, 0}, {1, 14, 0}}},
    {{{3, 5, -1}, {6, 10, 0}, {1, 18, 0}}},    {{{4, 5, -2}, {7, 10, 1}, {2, 16, 1}}},
    {{{5, 5, -3}, {8, 10, 1}, {3, 14, 2}}},    {{{5, 6, -3}, {9, 12, 1}, {3, 16, 2}}},
    {{{6, 6, -3}, {10, 14, 1}, {4, 18, 3}}},   {{{6, 7, -4}, {11, 15, 1}, {4, 20, 3}}},
    {{{7, 8, -4}, {12, 17, 2}, {5, 22, 4}}},   {{{7, 8, -4}, {13, 19, 2}, {5, 24, 4}}},
    {{{7, 9, -4}, {14, 21, 2}, {5, 26, 4}}},   {{{8, 9, -5}, {15, 22, 2}, {6, 28, 5}}},
    {{{8, 10, -5}, {16, 24, 2}, {6, 30, 5}}},  {{{8, 11, -5}, {17, 26, 2}, {6, 32, 5}}},
    {{{9, 11, -5}, {18, 28, 2}, {7, 34, 6}}},  {{{9, 12, -6}, {19, 29, 2}, {7, 36, 6}}},
    {{{10, 13, -6}, {20, 31, 3}, {8, 38, 7}}}, {{{10, 13, -6}, {21, 33, 3}, {8, 40, 7}}},
    {{{10, 14, -6}, {22, 35, 3}, {8, 42, 7}}}, {{{11, 14, -7}, {23, 36, 3}, {9, 44, 8}}},
    {{{11, 15, -7}, {24, 38, 3}, {9, 46, 8}}},
}};
// Black at about 20%, 14% and 12% opacity, matched to the layers by index.
constexpr std::array<QRgb, 3> kElevationColors{qRgba(0, 0, 0, 51), qRgba(0, 0, 0, 36), qRgba(0, 0, 0, 31)};

} // namespace

BoxShadow elevationShadow(int level)
{
    BoxShadow shadow;
    if (level <= 0)
        return shadow;
    // Capping at 24 keeps the index inside the 25 rows. Level 4, for example, gives offsets 2, 4,
    // 1, sigmas 2, 2.5, 5 and spreads -1, 0, 0; these sigmas do not go through blurSigma.
    const auto &layers = kElevations[static_cast<std::size_t>(std::min(level, 24))];
    for (std::size_t i = 0; i < layers.size(); ++i)
        shadow.layers.push_back(ShadowLayer{kElevationColors[i], 0, qreal(layers[i].offset), layers[i].blur / 2.0,
                                            qreal(layers[i].spread)});
    return shadow;
}

int themedElevation(int own, bool hideDropShadow)
{
    return hideDropShadow ? 0 : std::max(own, 0);
}

// The type of `kind` alone decides, so a name that namedShadow does not know counts as hidden too.
bool hiddenByTheme(const QVariant &kind, bool hideDropShadow)
{
    return hideDropShadow && kind.typeId() == QMetaType::QString;
}

std::optional<BoxShadow> shadowForKind(const QVariant &kind, bool hideDropShadow)
{
    if (hiddenByTheme(kind, hideDropShadow))
        return std::nullopt;
    std::optional<BoxShadow> shadow;
    if (kind.typeId() == QMetaType::QString) {
        shadow = namedShadow(kind.toString());
    } else if (kind.canConvert<QVariantMap>()) {
        const QVariantMap params = kind.toMap();
        // An elevation wins over any colour, offset or blur in the same map. Level 0, or a value
        // that is no number, gives a shadow without layers, which the final check turns into
        // nothing because none_of holds for an empty range.
        if (params.contains(QStringLiteral("elevation"))) {
            shadow = elevationShadow(params.value(QStringLiteral("elevation")).toInt());
        } else {
            // A colour is required, while a missing x, y or blur reads as 0.
            const QColor color = params.value(QStringLiteral("color")).value<QColor>();
            if (!color.isValid())
                return std::nullopt;
            shadow =
                boxShadow(color.rgba(), params.value(QStringLiteral("x")).toReal(),
                          params.value(QStringLiteral("y")).toReal(), params.value(QStringLiteral("blur")).toReal());
        }
    }
    // A shadow without any colour draws nothing.
    if (shadow && std::none_of(shadow->layers.begin(), shadow->layers.end(),
                               [](const ShadowLayer &layer) { return qAlpha(layer.color) > 0; }))
        return std::nullopt;
    return shadow;
}

} // namespace zuno
