#pragma once

#include <QQuickItem>

namespace zuno::detail {

// The next object up the tree QML built. For an item, the object that declared or loaded it (its
// object parent), which items drawn elsewhere keep: a popup's content sits in the window's
// overlay, so does an item whose parent is Overlay.overlay; a list's delegate has only its
// parent item. An item without a parent item is outside the scene (or being torn down, its
// owner half destroyed) and has nothing above it. Other objects: their object parent.
inline QObject *enclosingObject(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        QQuickItem *visual = item->parentItem();
        if (!visual)
            return nullptr;
        QObject *owner = item->parent();
        return owner ? owner : visual;
    }
    return object->parent();
}

template <class T>
T *enclosing(QObject *object)
{
    for (QObject *o = enclosingObject(object); o; o = enclosingObject(o))
        if (auto *found = qobject_cast<T *>(o))
            return found;
    return nullptr;
}

} // namespace zuno::detail
