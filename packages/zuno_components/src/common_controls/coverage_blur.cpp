#include "common_controls/coverage_blur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuno {

namespace {

// The blur is three box blurs in a row, as browsers draw box shadows: it looks like a Gaussian and
// costs the same for any sigma. Odd widths, so every pass is centred.
std::array<int, 3> boxWidths(qreal sigma)
{
    constexpr int n = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const int lowerPasses = static_cast<int>(
        std::lround((12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4)));
    std::array<int, 3> widths{};
    for (int i = 0; i < n; ++i)
        widths[static_cast<std::size_t>(i)] = i < lowerPasses ? lower : upper;
    return widths;
}

// One centred box blur of odd `width` along a line of `count` values `stride` apart; outside is
// empty.
void boxPass(float *line, int count, int stride, int width, std::vector<float> &scratch)
{
    const int r = width / 2;
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<std::size_t>(i)] = line[i * stride];
    const float scale = 1.0f / static_cast<float>(width);
    double sum = 0;
    for (int i = 0; i <= std::min(r, count - 1); ++i)
        sum += scratch[static_cast<std::size_t>(i)];
    for (int i = 0; i < count; ++i) {
        line[i * stride] = static_cast<float>(sum) * scale;
        if (i + r + 1 < count)
            sum += scratch[static_cast<std::size_t>(i + r + 1)];
        if (i - r >= 0)
            sum -= scratch[static_cast<std::size_t>(i - r)];
    }
}

} // namespace

void blurCoverage(std::vector<float> &coverage, int w, int h, qreal sigma)
{
    if (sigma <= 0)
        return;
    const std::array<int, 3> widths = boxWidths(sigma);
    std::vector<float> scratch;
    for (int width : widths)
        for (int y = 0; y < h; ++y)
            boxPass(&coverage[static_cast<std::size_t>(y * w)], w, 1, width, scratch);
    for (int width : widths)
        for (int x = 0; x < w; ++x)
            boxPass(&coverage[static_cast<std::size_t>(x)], h, w, width, scratch);
}

} // namespace zuno
