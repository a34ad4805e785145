#include "theme/material_color.h"

#include <cmath>

namespace zuno {

SwatchColor toMaterialColor(QRgb color)
{
    SwatchColor swatch;
    swatch.value = color;
    const int channels[3] = {qRed(color), qGreen(color), qBlue(color)};
    for (int i = 0; i < 10; ++i) {
        // 0.05, then 0.1 * i: computed this way so the float steps (0.1 * 3 = 0.30000000000000004)
        // round exactly as the reference shades expect.
        const double strength = i == 0 ? 0.05 : 0.1 * i;
        const double ds = 0.5 - strength;
        int shaded[3];
        for (int c = 0; c < 3; ++c) {
            const int v = channels[c];
            // std::lround rounds halves away from zero.
            shaded[c] = v + static_cast<int>(std::lround((ds < 0 ? v : 255 - v) * ds));
        }
        swatch.shades[static_cast<std::size_t>(i)] = {static_cast<int>(std::lround(strength * 1000)),
                                                      qRgba(shaded[0], shaded[1], shaded[2], 255)};
    }
    return swatch;
}

} // namespace zuno
