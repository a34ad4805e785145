/*
 * Turns a box shadow into a small stretchable image, with a text id as the form that travels
 * between the caller and the renderer. shadowPatch shrinks a target to the smallest box that still
 * has a straight middle, shadowImageId writes that patch as text, parseShadowImageId checks and
 * rebuilds it, and renderShadow paints it. The margins are not part of the id: both ways of making
 * a patch derive them through marginsOf, so the borders a caller uses and the image it gets agree
 * only while that holds.
 */
#include "common_controls/shadow_image.h"

#include "common_controls/coverage_blur.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zuno {

namespace {

// How far the blur of one layer spreads beyond its box, in logical pixels: three sigmas, and
// up to three device pixels more for the rounding of the box widths.
qreal reach(const ShadowLayer &layer, qreal devicePixelRatio)
{
    // At sigma 4 and a ratio of 2 this is 12 + 1.5 = 13.5 logical pixels. An unblurred layer ends
    // exactly at its box.
    return layer.sigma > 0 ? 3 * layer.sigma + 3 / devicePixelRatio : 0;
}

// How far into the box every layer's edge is still bent by the corners or their blur, along one
// axis (offset `d` of each layer on that axis).
int bentInset(const BoxShadow &shadow, qreal radius, qreal dpr, qreal ShadowLayer::*d)
{
    // Offset and spread count by their absolute values, because a shift either way can bring a
    // corner into the part that gets stretched. Radius 8 with one layer of sigma 4, no offset and
    // no spread gives ceil(8 + 13.5) = 22 at a ratio of 2.
    qreal inset = 0;
    for (const ShadowLayer &layer : shadow.layers)
        inset = std::max(inset, reach(layer, dpr) + std::abs(layer.*d) + std::abs(layer.spread));
    return static_cast<int>(std::ceil(radius + inset));
}

QMargins marginsOf(const BoxShadow &shadow, qreal dpr)
{
    // Starting from 0 keeps a margin from going negative when a layer stays inside the box on that
    // side. With an extent of 13.5 and dy 4, the top needs 9.5 and the bottom 17.5, rounded up to
    // 10 and 18.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (const ShadowLayer &layer : shadow.layers) {
        const qreal extent = reach(layer, dpr) + layer.spread;
        left = std::max(left, extent - layer.dx);
        right = std::max(right, extent + layer.dx);
        top = std::max(top, extent - layer.dy);
        bottom = std::max(bottom, extent + layer.dy);
    }
    const auto up = [](qreal v) { return static_cast<int>(std::ceil(v)); };
    return {up(left), up(top), up(right), up(bottom)};
}

// The largest radius and box side an id may carry, in logical pixels.
constexpr int kMaxBox = 4096;
// The largest sigma, offset or spread of a layer in an id, in either direction.
constexpr qreal kMaxLength = 512;
// No image wider or higher than this many device pixels.
constexpr qreal kMaxImage = 4096;

bool fits(const ShadowPatch &patch)
{
    const QSize size = patch.imageSize();
    return size.width() * patch.devicePixelRatio <= kMaxImage && size.height() * patch.devicePixelRatio <= kMaxImage;
}

// The coverage of one layer's rounded box in device pixels of an image of `size`.
std::vector<float> layerCoverage(const ShadowPatch &patch, const ShadowLayer &layer, QSize size)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(patch.devicePixelRatio, patch.devicePixelRatio);
    const QRectF box = QRectF(QPointF(patch.margins.left(), patch.margins.top()), QSizeF(patch.box))
                           .translated(layer.dx, layer.dy)
                           .adjusted(-layer.spread, -layer.spread, layer.spread, layer.spread);
    // A negative spread can shrink the box to nothing; the layer then covers no pixel. The check
    // also keeps the upper bound of the clamp below from falling under its lower one.
    if (!box.isEmpty()) {
        // The corners grow and shrink with the spread: radius 8 becomes 12 at spread 4, and 0
        // (square) at spread -10.
        const qreal r = std::clamp(patch.radius + layer.spread, 0.0, std::min(box.width(), box.height()) / 2);
        QPainterPath path;
        path.addRoundedRect(box, r, r);
        painter.fillPath(path, Qt::black);
    }
    painter.end();
    std::vector<float> coverage(static_cast<std::size_t>(size.width() * size.height()));
    for (int y = 0; y < size.height(); ++y) {
        // Rows of the mask are padded to four bytes while the coverage array is packed, so each
        // row is fetched by its own pointer.
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < size.width(); ++x)
            coverage[static_cast<std::size_t>(y * size.width() + x)] = line[x] / 255.0f;
    }
    // The array is in device pixels, so the logical sigma is scaled to match.
    blurCoverage(coverage, size.width(), size.height(), layer.sigma * patch.devicePixelRatio);
    return coverage;
}

bool parseReal(const QString &text, qreal &out)
{
    bool ok = false;
    out = text.toDouble(&ok);
    return ok && std::isfinite(out);
}

} // namespace

QMargins ShadowPatch::borders() const
{
    // A box of 45 with margins of 14 is 73 wide; an inset of 22 puts the left border at 36 and the
    // right one at 73 - 36 - 1 = 36. For a box too small for the full inset, half the box is used
    // instead.
    const QSize image = imageSize();
    const int left =
        margins.left() + std::min(bentInset(shadow, radius, devicePixelRatio, &ShadowLayer::dx), box.width() / 2);
    const int top =
        margins.top() + std::min(bentInset(shadow, radius, devicePixelRatio, &ShadowLayer::dy), box.height() / 2);
    return {left, top, image.width() - left - 1, image.height() - top - 1};
}

std::optional<ShadowPatch> shadowPatch(const BoxShadow &shadow, qreal radius, QSizeF target, qreal devicePixelRatio)
{
    // The comparisons are written negated so that NaN is refused too. From 0.5 upwards a side
    // rounds to at least one pixel.
    if (shadow.layers.empty() || !(target.width() >= 0.5 && target.height() >= 0.5) || !(devicePixelRatio > 0))
        return std::nullopt;
    ShadowPatch patch;
    patch.shadow = shadow;
    patch.devicePixelRatio = devicePixelRatio;
    patch.radius = std::clamp(radius, 0.0, std::min(target.width(), target.height()) / 2);
    // An inset of 22 gives 2 * 22 + 1 = 45: targets 300 and 500 wide both get a box 45 wide, while
    // one 30 wide keeps its 30.
    const int straightW = 2 * bentInset(shadow, patch.radius, devicePixelRatio, &ShadowLayer::dx) + 1;
    const int straightH = 2 * bentInset(shadow, patch.radius, devicePixelRatio, &ShadowLayer::dy) + 1;
    patch.box =
        QSize(std::clamp(qRound(target.width()), 1, straightW), std::clamp(qRound(target.height()), 1, straightH));
    // Rounding can make the box smaller than the target, so the radius is limited again: a side of
    // 20.4 allows 10.2, the rounded 20 only 10.
    patch.radius = std::min(patch.radius, std::min(patch.box.width(), patch.box.height()) / 2.0);
    patch.margins = marginsOf(shadow, devicePixelRatio);
    if (!fits(patch))
        return std::nullopt;
    return patch;
}

QString shadowImageId(const ShadowPatch &patch)
{
    // Six significant digits, so patches that differ only beyond them share an id. The number is
    // written without regard to the locale, which keeps decimal commas away from the commas
    // between a layer's fields.
    const auto num = [](qreal v) { return QString::number(v, 'g', 6); };
    QStringList parts{
        QStringLiteral("radius=") + num(patch.radius),
        QStringLiteral("box=%1x%2").arg(patch.box.width()).arg(patch.box.height()),
        QStringLiteral("dpr=") + num(patch.devicePixelRatio),
    };
    // Layer order is kept because it decides which one is painted on top. The colour is padded to
    // eight hex digits, the length the parser insists on.
    for (const ShadowLayer &layer : patch.shadow.layers)
        parts << QStringLiteral("layer=%1,%2,%3,%4,%5")
                     .arg(layer.color, 8, 16, QLatin1Char('0'))
                     .arg(num(layer.dx), num(layer.dy), num(layer.sigma), num(layer.spread));
    return parts.join(QLatin1Char('&'));
}

std::optional<ShadowPatch> parseShadowImageId(const QString &id)
{
    ShadowPatch patch;
    bool haveRadius = false, haveBox = false, haveDpr = false;
    // Keys may come in any order. A repeated layer adds another layer, while a repeated radius,
    // box or dpr replaces the earlier value; an unknown key or a part without '=' rejects the
    // whole id.
    for (const QString &part : id.split(QLatin1Char('&'))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            return std::nullopt;
        const QString key = part.left(eq), value = part.mid(eq + 1);
        if (key == QLatin1String("radius")) {
            haveRadius = parseReal(value, patch.radius) && patch.radius >= 0 && patch.radius <= kMaxBox;
            if (!haveRadius)
                return std::nullopt;
        } else if (key == QLatin1String("box")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            bool okW = false, okH = false;
            if (wh.size() != 2)
                return std::nullopt;
            patch.box = QSize(wh[0].toInt(&okW), wh[1].toInt(&okH));
            haveBox = okW && okH && patch.box.width() >= 1 && patch.box.height() >= 1 && patch.box.width() <= kMaxBox &&
                      patch.box.height() <= kMaxBox;
            if (!haveBox)
                return std::nullopt;
        } else if (key == QLatin1String("dpr")) {
            haveDpr =
                parseReal(value, patch.devicePixelRatio) && patch.devicePixelRatio > 0 && patch.devicePixelRatio <= 8;
            if (!haveDpr)
                return std::nullopt;
        } else if (key == QLatin1String("layer")) {
            const QStringList f = value.split(QLatin1Char(','));
            if (f.size() != 5 || f[0].size() != 8)
                return std::nullopt;
            bool okColor = false;
            ShadowLayer layer;
            layer.color = f[0].toUInt(&okColor, 16);
            if (!okColor || !parseReal(f[1], layer.dx) || !parseReal(f[2], layer.dy) || !parseReal(f[3], layer.sigma) ||
                !parseReal(f[4], layer.spread) || layer.sigma < 0 || layer.sigma > kMaxLength ||
                std::abs(layer.dx) > kMaxLength || std::abs(layer.dy) > kMaxLength ||
                std::abs(layer.spread) > kMaxLength)
                return std::nullopt;
            patch.shadow.layers.push_back(layer);
        } else {
            return std::nullopt;
        }
    }
    if (!haveRadius || !haveBox || !haveDpr || patch.shadow.layers.empty())
        return std::nullopt;
    // Computed only after the loop, since the margins depend on the ratio and on every layer.
    patch.margins = marginsOf(patch.shadow, patch.devicePixelRatio);
    if (!fits(patch))
        return std::nullopt;
    return patch;
}

QImage renderShadow(const ShadowPatch &patch)
{
    const QSize logical = patch.imageSize();
    // Rounded to whole device pixels: 73 logical pixels at a ratio of 1.5 are 109.5, so the image
    // is 110 wide.
    const QSize size(std::max(1, qRound(logical.width() * patch.devicePixelRatio)),
                     std::max(1, qRound(logical.height() * patch.devicePixelRatio)));
    // Premultiplied colour, accumulated layer over layer.
    std::vector<float> a(static_cast<std::size_t>(size.width() * size.height()), 0.0f);
    std::vector<float> r(a.size(), 0.0f), g(a.size(), 0.0f), b(a.size(), 0.0f);
    for (const ShadowLayer &layer : patch.shadow.layers) {
        const std::vector<float> coverage = layerCoverage(patch, layer, size);
        const float la = qAlpha(layer.color) / 255.0f;
        const float lr = qRed(layer.color) / 255.0f, lg = qGreen(layer.color) / 255.0f,
                    lb = qBlue(layer.color) / 255.0f;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Each layer goes over the ones before it. Where alpha 0.5 at full coverage lands on
            // an earlier 0.5, the result is 0.5 + 0.5 * 0.5 = 0.75.
            const float sa = la * coverage[i];
            const float keep = 1 - sa;
            r[i] = lr * sa + r[i] * keep;
            g[i] = lg * sa + g[i] * keep;
            b[i] = lb * sa + b[i] * keep;
            a[i] = sa + a[i] * keep;
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto byte = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255); };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size.width() + x);
            // Colours are capped at alpha, because float error in the separate sums could lift one
            // above it and a premultiplied pixel must not have that.
            const int alpha = byte(a[i]);
            line[x] =
                qRgba(std::min(byte(r[i]), alpha), std::min(byte(g[i]), alpha), std::min(byte(b[i]), alpha), alpha);
        }
    }
    image.setDevicePixelRatio(patch.devicePixelRatio);
    return image;
}

} // namespace zuno
