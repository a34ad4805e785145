#pragma once

// The themes' JSON: how the configuration's colours and text-styles objects are read. Included by
// the theme holders and the tests of the formats; the theme records themselves carry no JSON.

#include "records/codecs.h"
#include "theme/color_entry_codec.h"
#include "theme/color_theme.h"
#include "theme/text_style.h"
#include "theme/text_theme.h"

#include <optional>

namespace zuno {

// A style entry of the text-styles object: {"font": text, "weight": whole number, "size": whole
// number}, each optional. Throws rec::JsonReadError when the entry is not an object or a value
// has the wrong type (a size of 14.0 included).
TextStyle getTextStyle(const rec::Json &entry);

// Reads a text-style entry; the text theme is only ever read, never written.
struct TextStyleEntryCodec
{
    static TextStyle read(const rec::Json &json) { return getTextStyle(json); }
};

// Builds the theme from the configuration's text-styles object (unset → the defaults) and sets
// every style's family to the configured one, whatever an entry's "font" said. Throws
// rec::JsonReadError naming the entry (and key) of the first bad entry.
inline TextTheme buildTextTheme(const std::optional<rec::Json> &textStyles, const QString &fontFamily)
{
    const QString family = componentsFontFamily(fontFamily);
    return rec::fromJson<TextTheme>(textStyles.value_or(rec::Json::object())).map([&](const TextStyle &s) {
        return s.withFamily(family);
    });
}

// Builds the record from the configuration's colours object (unset → all defaults). Throws
// rec::JsonReadError naming the entry key of the first bad entry.
inline ColorTheme buildColorTheme(const std::optional<rec::Json> &colors)
{
    return rec::fromJson<ColorTheme>(colors.value_or(rec::Json::object()));
}

} // namespace zuno
