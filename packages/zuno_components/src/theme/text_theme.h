/*
 * Holds the named text styles together with the field table that maps JSON keys to them. The
 * member initialisers give the default look, and the table falls back to those same values for
 * absent keys, so a partial object changes just the styles it names. The same table drives map,
 * which defaultTextTheme uses to put one family on the whole theme. A style added as a member but
 * not to the table would be neither read nor mapped.
 */
#pragma once

#include "records/record.h"
#include "theme/text_style.h"

#include <optional>

namespace zuno {

// Declared without its definition because theme_json.h includes this header; code that reads a
// theme from JSON includes that one.
struct TextStyleEntryCodec; // theme/theme_json.h

// The fifteen named styles every text of the module is drawn in.
struct TextTheme
{
    static TextStyle defaultStyle(double size, int weight)
    {
        // Family, inherit and colour keep TextStyle's own defaults: bundled Montserrat, true and
        // unset.
        TextStyle style;
        style.size = size;
        style.weight = weight;
        return style;
    }

    TextStyle displayLarge = defaultStyle(45, 800);
    TextStyle displayMedium = defaultStyle(45, 700);
    TextStyle displaySmall = defaultStyle(24, 800);
    TextStyle headlineLarge = defaultStyle(28, 800);
    TextStyle headlineMedium = defaultStyle(24, 800);
    TextStyle headlineSmall = defaultStyle(18, 700);
    TextStyle titleLarge = defaultStyle(16, 700);
    TextStyle titleMedium = defaultStyle(12, 600);
    TextStyle titleSmall = defaultStyle(14, 800);
    TextStyle bodyLarge = defaultStyle(14, 400);
    TextStyle bodyMedium = defaultStyle(12, 400);
    TextStyle bodySmall = defaultStyle(10, 400);
    TextStyle labelLarge = defaultStyle(14, 600);
    TextStyle labelMedium = defaultStyle(12, 600);
    TextStyle labelSmall = defaultStyle(10, 600);

    bool operator==(const TextTheme &) const = default;

    static const auto &fields()
    {
        using Self = TextTheme;
        // Supplies the fallbacks, so sizes and weights are written once, in the member
        // initialisers.
        static const TextTheme d{};
        // The fallback covers a whole style, not its parts: "display_large": {"size": 20} gives
        // size 20 with weight 400, not the 800 of the default, because the codec builds the entry
        // from a fresh TextStyle.
        static const auto f = std::tuple{
            ZUNO_FIELD("display_large", displayLarge, rec::defaultsTo(d.displayLarge),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("display_medium", displayMedium, rec::defaultsTo(d.displayMedium),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("display_small", displaySmall, rec::defaultsTo(d.displaySmall),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("headline_large", headlineLarge, rec::defaultsTo(d.headlineLarge),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("headline_medium", headlineMedium, rec::defaultsTo(d.headlineMedium),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("headline_small", headlineSmall, rec::defaultsTo(d.headlineSmall),
                       rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("title_large", titleLarge, rec::defaultsTo(d.titleLarge), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("title_medium", titleMedium, rec::defaultsTo(d.titleMedium), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("title_small", titleSmall, rec::defaultsTo(d.titleSmall), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("body_large", bodyLarge, rec::defaultsTo(d.bodyLarge), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("body_medium", bodyMedium, rec::defaultsTo(d.bodyMedium), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("body_small", bodySmall, rec::defaultsTo(d.bodySmall), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("label_large", labelLarge, rec::defaultsTo(d.labelLarge), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("label_medium", labelMedium, rec::defaultsTo(d.labelMedium), rec::codecOf<TextStyleEntryCodec>),
            ZUNO_FIELD("label_small", labelSmall, rec::defaultsTo(d.labelSmall), rec::codecOf<TextStyleEntryCodec>),
        };
        return f;
    }

    // The theme with `change` applied to every style.
    template <class F>
    TextTheme map(F change) const
    {
        TextTheme out = *this;
        // Each table entry holds a pointer to member, so the fold reads a style from the copy,
        // passes it to change and stores the result back in the same place; this theme stays
        // untouched.
        std::apply([&](const auto &...f) { ((out.*(f.member) = change(out.*(f.member))), ...); }, fields());
        return out;
    }
    static constexpr std::string_view recordName = "TextTheme";
};

// The default styles, every one in the configured family.
inline TextTheme defaultTextTheme(const QString &fontFamily)
{
    // Expects the bare name: "Montserrat" becomes "packages/zuno_components/Montserrat", and a
    // name already carrying the prefix would get it twice.
    const QString family = componentsFontFamily(fontFamily);
    return TextTheme{}.map([&](const TextStyle &s) { return s.withFamily(family); });
}

} // namespace zuno
