/*
 * Lays a text out, paints it to get its coverage, blurs that and tints it with the shadow's
 * colour. Measuring and rendering use the same layout helpers, so the size reserved for the shadow
 * fits the picture up to the rounding to device pixels. The layout works in logical pixels; the
 * painter's scale and the factor on the blur's sigma bring in the device pixel ratio.
 */
#include "common_controls/text_shadow_image.h"

#include "common_controls/box_shadow.h"
#include "common_controls/coverage_blur.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zuno {

namespace {

constexpr qreal kMaxImage = 4096;

// Lays the text out line by line as Text does with plain text: line breaks as line separators,
// design metrics, each line as high as its font's line. Returns the block's size.
QSizeF layOut(QTextLayout &layout, const TextShadowParams &params, qreal width)
{
    QString text = params.text;
    // QTextLayout breaks a line at a line separator, not at a newline character.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(params.font);
    // Vertical alignment bits are dropped, since the lines are stacked by hand below.
    QTextOption option(Qt::Alignment(params.alignment) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapMode(params.wrapMode));
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it decides which characters the line takes, and so its height.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // An unbounded pass reports its longest line instead of the huge width it was given.
    return {width < std::numeric_limits<qreal>::max() / 2 ? width : widest, height};
}

QSizeF layOut(QTextLayout &layout, const TextShadowParams &params)
{
    if (params.width > 0)
        return layOut(layout, params, params.width);
    // As wide as the longest line: measured unbounded, then laid out (and aligned) in that width.
    const QSizeF natural = layOut(layout, params, std::numeric_limits<qreal>::max());
    // Rounded up so that the longest line does not wrap in the second pass: 80.3 becomes 81.
    return layOut(layout, params, std::ceil(natural.width()));
}

} // namespace

int textShadowReach(qreal blurRadius)
{
    // A sigma of 3 gives 9 + 1 = 10; without blur even the extra pixel is left out.
    return blurRadius > 0 ? static_cast<int>(std::ceil(3 * blurSigma(blurRadius))) + 1 : 0;
}

QSizeF textShadowTextSize(const TextShadowParams &params)
{
    if (params.text.isEmpty())
        return {};
    QTextLayout layout;
    return layOut(layout, params);
}

QImage renderTextShadow(const TextShadowParams &params)
{
    if (params.text.isEmpty() || !(params.devicePixelRatio > 0) || !std::isfinite(params.width) ||
        !std::isfinite(params.blurRadius) || params.blurRadius < 0)
        return {};
    QTextLayout layout;
    const QSizeF text = layOut(layout, params);
    const int reach = textShadowReach(params.blurRadius);
    const qreal dpr = params.devicePixelRatio;
    const QSizeF logical(text.width() + 2 * reach, text.height() + 2 * reach);
    if (logical.width() * dpr > kMaxImage || logical.height() * dpr > kMaxImage || text.isEmpty())
        return {};
    const QSize size(std::max(1, static_cast<int>(std::ceil(logical.width() * dpr))),
                     std::max(1, static_cast<int>(std::ceil(logical.height() * dpr))));

    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The scope ends the painter before the mask's pixels are read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(dpr, dpr);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(reach, reach));
    }
    // Only the mask's alpha is used, so the black pen has no effect on the shadow's colour.
    std::vector<float> coverage(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) +
                     static_cast<std::size_t>(x)] = qAlpha(line[x]) / 255.0f;
    }
    blurCoverage(coverage, size.width(), size.height(), blurSigma(params.blurRadius) * dpr);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const float a = qAlpha(params.color) / 255.0f;
    const auto byte = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255); };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // This is the pixel's final alpha, and the colours are multiplied by it because the
            // image is premultiplied. Alpha 128 at coverage 0.25 is stored as 32, and a red of 51
            // there as 0.2 * 32 = 6.4, so 6.
            const float c = a * coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) +
                                         static_cast<std::size_t>(x)];
            line[x] = qRgba(byte(qRed(params.color) / 255.0f * c), byte(qGreen(params.color) / 255.0f * c),
                            byte(qBlue(params.color) / 255.0f * c), byte(c));
        }
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace zuno
