#pragma once

// What a screen reader is told about a Quick item beyond what Qt 6.4 tells it by itself: an item
// that is not enabled is disabled; an item that says it expands is expandable, and expanded or
// collapsed; and an item counts as shown where it is drawn (a container without a size of its
// own still shows what it holds; an item under a faded or clipping parent does not):
//
//   ExpandedTile header:  AccessibleState.expandable: true; AccessibleState.expanded: open
//
// The states reach the accessibility bus through an interface that every accessible item of the
// module gets once installAccessibleStates() ran (the navigator and the furniture run it).

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace zuno {

class AccessibleStateAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool expandable READ expandable WRITE setExpandable NOTIFY changed FINAL)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed FINAL)

public:
    explicit AccessibleStateAttached(QObject *attachee) : QObject(attachee) {}

    bool expandable() const { return expandable_; }
    void setExpandable(bool expandable);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);

Q_SIGNALS:
    void changed();

private:
    bool expandable_ = false;
    bool expanded_ = false;
};

class AccessibleState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleState only offers attached properties")
    QML_ATTACHED(zuno::AccessibleStateAttached)

public:
    static AccessibleStateAttached *qmlAttachedProperties(QObject *object);
};

// Puts the module's interface before the toolkit's; idempotent.
void installAccessibleStates();

// Drawn on the screen: visible, in a shown window, not faded out with a parent and not clipped away
// by one. Size does not matter: an empty container may hold what shows.
bool accessiblyShown(const QQuickItem *item);

} // namespace zuno
