/*
 * Finds the nearest route layer above the item and reports the page as shown unless that layer is
 * covered. A new item, a change of its window and the end of QML creation each repeat the search,
 * while the layer's placeChanged only refreshes the flag.
 */
#include "common_controls/video/page_visibility.h"

#include "qml/navigator_route.h"

#include <QQuickWindow>

namespace zuno {

PageVisibility::PageVisibility(QObject *parent) : QObject(parent) {}

void PageVisibility::setItem(QQuickItem *item)
{
    if (item_ == item)
        return;
    if (windowChanged_)
        disconnect(windowChanged_);
    item_ = item;
    // A page's items reach their route layer once they are in the window.
    if (item_)
        windowChanged_ = connect(item_, &QQuickItem::windowChanged, this, &PageVisibility::attach);
    Q_EMIT itemChanged();
    attach();
}

void PageVisibility::componentComplete()
{
    completed_ = true;
    attach();
}

void PageVisibility::attach()
{
    // Before completion QML may still be setting properties; componentComplete makes up for the
    // skipped search.
    if (!completed_)
        return;
    RouteLayer *layer = nullptr;
    for (QQuickItem *p = item_; p && !layer; p = p->parentItem())
        layer = qobject_cast<RouteLayer *>(p);
    if (layer != layer_) {
        if (placeChanged_)
            disconnect(placeChanged_);
        layer_ = layer;
        if (layer_)
            placeChanged_ = connect(layer_, &RouteLayer::placeChanged, this, &PageVisibility::update);
    }
    // Needed here as well, because a different layer may already be covered.
    update();
}

void PageVisibility::update()
{
    const bool shown = !layer_ || !layer_->covered();
    if (shown == shown_)
        return;
    shown_ = shown;
    Q_EMIT shownChanged();
}

} // namespace zuno
