#pragma once

#include <QQuickItem>

namespace zuno::detail {

// The next object up the tree QML built: an item's parent item, another object's parent. An item
// without a parent item is outside the scene and has nothing above it.
inline QObject *enclosingObject(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item->parentItem();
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
