/*
 * Turns one JSON style entry into a TextStyle: the entry is first read into a private record whose
 * keys may all be missing, then its values are carried over, with the weight normalised on the
 * way.
 */
#include "theme/theme_json.h"

namespace zuno {

namespace {
struct TextStyleEntry
{
    std::optional<QString> font;
    std::optional<qint64> weight;
    std::optional<qint64> size;

    static const auto &fields()
    {
        using Self = TextStyleEntry;
        static const auto f = std::tuple{
            ZUNO_FIELD("font", font, rec::nullable),
            ZUNO_FIELD("weight", weight, rec::nullable),
            ZUNO_FIELD("size", size, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "TextStyleEntry";
};
} // namespace

int textStyleWeight(std::optional<qint64> weight)
{
    // 450 fails the multiple-of-100 test and 1000 the range test, so both become 400.
    if (weight && *weight >= 100 && *weight <= 900 && *weight % 100 == 0)
        return static_cast<int>(*weight);
    return 400;
}

TextStyle getTextStyle(const rec::Json &entry)
{
    const auto e = rec::fromJson<TextStyleEntry>(entry);
    TextStyle style;
    // A missing name still makes a family, one that names no font.
    style.family = componentsFontFamily(e.font.value_or(QStringLiteral("null")));
    style.weight = textStyleWeight(e.weight);
    // Without a size the optional stays unset rather than becoming 0.
    if (e.size)
        style.size = static_cast<double>(*e.size);
    return style;
}

} // namespace zuno
