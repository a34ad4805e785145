/*
 * Climbs the item's parents and, for each Flickable met, works out the vertical and horizontal
 * positions separately, touching an axis only when its content is larger than the viewport.
 */
#include "qml/focus_scroll.h"

#include <QQuickItem>

#include <algorithm>

namespace zuno {

double followedPosition(double position, double start, double end, double size, double minimum, double maximum,
                        double margin)
{
    double wanted = position;
    // An item too long to fit with both margins is aligned by its start. With size 100, margin 16
    // and position 50, an item from 90 to 110 gives 50 + 110 - 100 + 16 = 76.
    if (start < margin || end - start + 2 * margin > size)
        wanted = position + start - margin;
    else if (end > size - margin)
        wanted = position + end - size + margin;
    // A maximum below the minimum is raised to it, since std::clamp needs ordered bounds.
    return std::clamp(wanted, minimum, std::max(minimum, maximum));
}

namespace {

constexpr double kMargin = 16;

void follow(QQuickItem *flickable, QQuickItem *item)
{
    const QRectF r = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    const auto number = [flickable](const char *name) { return flickable->property(name).toReal(); };
    if (number("contentHeight") > flickable->height()) {
        // The origin need not be zero: a ListView can move it, so the range starts there.
        const double minimum = number("originY");
        const double y = followedPosition(number("contentY"), r.top(), r.bottom(), flickable->height(), minimum,
                                          minimum + number("contentHeight") - flickable->height(), kMargin);
        flickable->setProperty("contentY", y);
    }
    if (number("contentWidth") > flickable->width()) {
        const double minimum = number("originX");
        const double x = followedPosition(number("contentX"), r.left(), r.right(), flickable->width(), minimum,
                                          minimum + number("contentWidth") - flickable->width(), kMargin);
        flickable->setProperty("contentX", x);
    }
}

} // namespace

void scrollIntoView(QQuickItem *item, QQuickItem *stopAt)
{
    if (!item)
        return;
    // Innermost first: an outer view then scrolls to where the inner one left the item.
    for (QQuickItem *up = item->parentItem(); up && up != stopAt; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            follow(up, item);
}

} // namespace zuno
