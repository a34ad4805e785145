#include "qml/accessible_state.h"

#include "qml/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace zuno {

void AccessibleStateAttached::setExpandable(bool expandable)
{
    if (expandable == expandable_)
        return;
    expandable_ = expandable;
    Q_EMIT changed();
}

void AccessibleStateAttached::setExpanded(bool expanded)
{
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    Q_EMIT changed();
    if (auto *item = qobject_cast<QQuickItem *>(parent())) {
        QAccessible::State state;
        state.expanded = true;
        state.collapsed = true;
        QAccessibleStateChangeEvent event(item, state);
        QAccessible::updateAccessibility(&event);
        // Qt 6.4 does not pass this change on over AT-SPI (nor, readably, the new name of the
        // focused control), so a reader would say nothing after the user opened what has the
        // focus: say it.
        if (item->hasActiveFocus())
            Announcer::instance()->say(expanded ? QCoreApplication::translate("AccessibleState", "Expanded")
                                                : QCoreApplication::translate("AccessibleState", "Collapsed"));
    }
}

AccessibleStateAttached *AccessibleState::qmlAttachedProperties(QObject *object)
{
    return new AccessibleStateAttached(object);
}

bool accessiblyShown(const QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->window() || !item->window()->isVisible())
        return false;
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (qFuzzyIsNull(up->opacity()))
            return false;
        if (up != item && up->clip()) {
            const QRectF clip = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            // A point-sized item is inside when its point is.
            if (own.isEmpty() ? !clip.contains(own.topLeft()) : !clip.intersects(own))
                return false;
        }
    }
    return true;
}

namespace {

class ModuleAccessibleItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleQuickItem::state();
        const QQuickItem *it = item();
        if (!it)
            return st;
        st.invisible = !accessiblyShown(it);
        if (!it->isEnabled()) {
            st.disabled = true;
            st.focusable = false;
        }
        if (auto *attached =
                qobject_cast<AccessibleStateAttached *>(qmlAttachedPropertiesObject<AccessibleState>(it, false))) {
            if (attached->expandable()) {
                st.expandable = true;
                st.expanded = attached->expanded();
                st.collapsed = !attached->expanded();
                // Open is not checked: a reader would say "checked" for an open question.
                st.checkable = false;
                st.checked = false;
            }
        }
        return st;
    }
};

QAccessibleInterface *moduleAccessibleFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ModuleAccessibleItem(item);
}

} // namespace

void installAccessibleStates()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The latest factory is asked first: ours goes after the toolkit's, which QtQuick installs when
    // its types are registered (before any of our items exists).
    QAccessible::removeFactory(moduleAccessibleFactory);
    QAccessible::installFactory(moduleAccessibleFactory);
}

} // namespace zuno
