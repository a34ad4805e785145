#pragma once

#include "common_controls/box_shadow.h"

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace zuno {

// A pre-rendered shadow drawn as a nine-patch: the shadow of a rounded box of `box` size, with
// `margins` of image around the box (where the blur and the offsets reach). The image's middle
// row and column lie where every layer's edge is straight, so stretching them draws the shadow
// of a larger box exactly. A box is as large as its target, up to the smallest size with a
// straight middle: larger targets share one image. Logical pixels throughout.
struct ShadowPatch
{
    BoxShadow shadow;
    qreal radius = 0;
    QSize box;
    QMargins margins;
    qreal devicePixelRatio = 1;

    QSize imageSize() const { return box.grownBy(margins); }
    // The nine-patch borders: everything but the middle row and column.
    QMargins borders() const;

    bool operator==(const ShadowPatch &) const = default;
};

// The patch of a target of this size and corner radius (clamped to half its smaller side);
// nothing for an empty target or an image larger than 4096 device pixels a side.
std::optional<ShadowPatch> shadowPatch(const BoxShadow &shadow, qreal radius, QSizeF target, qreal devicePixelRatio);

// The patch as an image id of the "zunoshadow" provider, and back (nothing for an id that is
// not one).
QString shadowImageId(const ShadowPatch &patch);
std::optional<ShadowPatch> parseShadowImageId(const QString &id);

// The patch's image, premultiplied, at its device pixel ratio.
QImage renderShadow(const ShadowPatch &patch);

} // namespace zuno
