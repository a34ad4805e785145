/*
 * Turns text styles into Qt fonts, one at a time or as a map with an entry for each field of the
 * text theme.
 */
#include "theme/qt_font.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zuno {

QFont qtFont(const TextStyle &style)
{
    QFont font(qtFontFamily(style.family));
    // Rounds 14.5 to 15 and stops at 1, since Qt rejects pixel sizes of zero or less.
    font.setPixelSize(style.size ? std::max(1, static_cast<int>(std::lround(*style.size))) : kDefaultTextPixelSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

QVariantMap qtFonts(const TextTheme &theme)
{
    QVariantMap fonts;
    std::apply(
        [&](const auto &...f) {
            ((fonts.insert(QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())),
                           QVariant::fromValue(qtFont(theme.*(f.member))))),
             ...);
        },
        TextTheme::fields());
    return fonts;
}

} // namespace zuno
