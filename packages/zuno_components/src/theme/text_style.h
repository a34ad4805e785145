#pragma once

#include "records/record.h"
#include "theme/font_family.h"

#include <QColor>
#include <QString>

#include <optional>

namespace zuno {

struct ColorEntryCodec; // theme/color_entry_codec.h

// One named text style. Unset size and colour come from the surrounding style ("inherit").
struct TextStyle
{
    QString family = componentsFontFamily(QStringLiteral("Montserrat"));
    std::optional<double> size;
    int weight = 400; // 100 ... 900, as QML's Font.weight
    bool inherit = true;
    std::optional<QColor> color;

    bool operator==(const TextStyle &) const = default;

    TextStyle withColor(const QColor &c) const
    {
        TextStyle out = *this;
        out.color = c;
        return out;
    }
    TextStyle withFamily(const QString &f) const
    {
        TextStyle out = *this;
        out.family = f;
        return out;
    }

    static const auto &fields()
    {
        using Self = TextStyle;
        static const auto f = std::tuple{
            ZUNO_FIELD("family", family, rec::required),
            ZUNO_FIELD("size", size, rec::nullable),
            ZUNO_FIELD("weight", weight, rec::required),
            ZUNO_FIELD("inherit", inherit, rec::required),
            ZUNO_FIELD("color", color, rec::nullable, rec::codecOf<ColorEntryCodec>),
        };
        return f;
    }
    static constexpr std::string_view recordName = "TextStyle";
};

// 100, 200, 300, 500, 600, 700, 800 and 900 stand; anything else, and no weight, is 400.
int textStyleWeight(std::optional<qint64> weight);

} // namespace zuno
