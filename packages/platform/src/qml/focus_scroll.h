#pragma once

class QQuickItem;

namespace zuno {

// Scrolls every Flickable between `item` and `stopAt` (ListView, ScrollView's flickable, a
// horizontal row) just far enough that `item` is inside its viewport, with a small margin: what
// keyboard focus moved below the fold or out of a row comes into view. An item taller than a
// viewport shows its top.
void scrollIntoView(QQuickItem *item, QQuickItem *stopAt = nullptr);

// The new scroll position of one axis: `start` and `end` are the item's edges in the viewport's
// coordinates, `size` the viewport's extent, `position` the current content position, clamped to
// [minimum, maximum].
double followedPosition(double position, double start, double end, double size, double minimum, double maximum,
                        double margin);

} // namespace zuno
