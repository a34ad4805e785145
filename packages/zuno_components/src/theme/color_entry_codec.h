#pragma once

#include "records/codecs.h"
#include "theme/hex_color.h"
#include "theme/material_color.h"

#include <QColor>

namespace zuno {

// A colour entry of a theme: hexadecimal text through fromHex and toMaterialColor. Records keep
// the swatch's own value, which is what every reader uses.
struct ColorEntryCodec
{
    static QColor read(const rec::Json &json)
    {
        if (!json.is_string())
            rec::throwMismatch("a hexadecimal colour string", json);
        const auto &s = json.get_ref<const std::string &>();
        try {
            const SwatchColor swatch =
                toMaterialColor(fromHex(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))));
            return QColor::fromRgba(swatch.value);
        } catch (const HexColorError &e) {
            throw rec::JsonReadError({}, e.text().toStdString());
        }
    }
    static rec::Json write(const QColor &color) { return color.name(QColor::HexArgb).toStdString(); }
};

} // namespace zuno
