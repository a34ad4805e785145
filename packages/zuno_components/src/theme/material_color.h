#pragma once

#include <QRgb>

#include <array>
#include <optional>

namespace zuno {

// A colour with ten opaque shades keyed 50, 100, 200, ..., 900: lighter below 500, darker above.
struct SwatchColor
{
    struct Shade
    {
        int key = 0;
        QRgb color = 0;
        bool operator==(const Shade &) const = default;
    };

    QRgb value = 0; // the colour itself, alpha included
    std::array<Shade, 10> shades{};

    std::optional<QRgb> shade(int key) const
    {
        for (const auto &s : shades)
            if (s.key == key)
                return s.color;
        return std::nullopt;
    }

    bool operator==(const SwatchColor &) const = default;
};

SwatchColor toMaterialColor(QRgb color);

} // namespace zuno
