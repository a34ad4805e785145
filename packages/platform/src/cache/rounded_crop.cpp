/*
 * Picks a centred source rectangle, then an output size, then a radius in output pixels, and
 * paints the picture through a rounded clip.
 */
#include "cache/rounded_crop.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zuno {

QImage roundedCrop(const QImage &picture, const QSize &box, double radius)
{
    // Written as a negation so that a NaN radius also returns the picture unchanged.
    if (picture.isNull() || box.width() <= 0 || box.height() <= 0 || !(radius > 0))
        return picture;
    // The largest part of the picture with the box's aspect.
    const double aspect = double(box.width()) / box.height();
    // Full width is tried first, then full height: a 400x200 picture for a 100x100 box gives
    // 400x400, too tall, so 200x200 taken from x = 100.
    int width = picture.width();
    int height = int(std::lround(width / aspect));
    if (height > picture.height()) {
        height = picture.height();
        width = int(std::lround(height * aspect));
    }
    // Rounding can reach 0 for extreme shapes: width 100 at aspect 1000 gives height 0, raised to
    // 1.
    width = std::clamp(width, 1, picture.width());
    height = std::clamp(height, 1, picture.height());
    const QRect part((picture.width() - width) / 2, (picture.height() - height) / 2, width, height);
    // Never larger than the box: a bigger picture would only be scaled down again when drawn.
    const QSize out = width > box.width() ? box : QSize(width, height);
    // A 50 pixel wide result for a 100 pixel box halves the radius.
    const double scale = double(out.width()) / box.width();

    QImage rounded(out, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and those outside the clip are never painted.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double r = std::min({radius * scale, out.width() / 2.0, out.height() / 2.0});
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(out)), r, r);
    painter.setClipPath(corners);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(out)), picture, QRectF(part));
    painter.end();
    return rounded;
}

} // namespace zuno
