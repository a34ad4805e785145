/*
 * Walks the window's accessibility tree depth first and triggers the press action of the first
 * enabled match, so a press needs no coordinates.
 */
#include "accessible_press.h"

#include <QAccessible>
#include <QWindow>

namespace {
QAccessibleInterface *findControl(QAccessibleInterface *iface, const QString &name)
{
    // An invisible node hides its whole subtree from the search; a disabled match is only passed
    // over.
    if (!iface || iface->state().invisible)
        return nullptr;
    if (iface->text(QAccessible::Name) == name && iface->actionInterface() && !iface->state().disabled)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *found = findControl(iface->child(i), name))
            return found;
    return nullptr;
}
} // namespace

bool pressAccessible(QWindow &window, const QString &name)
{
    QAccessibleInterface *control = findControl(QAccessible::queryAccessibleInterface(&window), name);
    if (!control)
        return false;
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
