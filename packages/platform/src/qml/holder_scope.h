#pragma once

// QML element HolderScope: gives registered scoped holders a value for the items below it, through
// a nested state container. Holders that declare a dependency on such a holder (dependsOn), directly
// or through the holders they depend on, are recreated inside the scope; everything else is shared
// with the enclosing container.
//
//   delegate: HolderScope {
//       required property var modelData
//       overrides: ({ "currentMiniWorkoutProvider": modelData })
//       width: item.width; height: item.height      // a scope does not size itself
//       WorkoutItem { id: item }                      // its Holders read the item's template
//   }
//
// Keys must be registered with HolderRegistry::addScoped. When `overrides` changes the scope is
// rebuilt and the Holders below it subscribe again. A key that is not registered, or a value its
// conversion rejects, is left out and named in errorText.

#include "state/container.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <memory>

namespace zuno {

class HolderScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap overrides READ overrides WRITE setOverrides NOTIFY overridesChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)

public:
    explicit HolderScope(QQuickItem *parent = nullptr);
    ~HolderScope() override;

    QVariantMap overrides() const { return overrides_; }
    void setOverrides(const QVariantMap &overrides);
    QString errorText() const { return errorText_; }

    // The scope's container, made on first use; null without an enclosing container.
    Container *container();

    // The nearest HolderScope above `object` (through the objects that declared it, see item_tree.h).
    static HolderScope *enclosing(QObject *object);

Q_SIGNALS:
    void overridesChanged();
    void errorTextChanged();
    // The container was replaced: subscribe again.
    void containerChanged();
    // The container is about to be destroyed: drop every subscription to it.
    void containerGoing();

private:
    std::unique_ptr<Container> build();
    void rebuild();
    void release();

    QVariantMap overrides_;
    QString errorText_;
    std::unique_ptr<Container> container_;
    QPointer<HolderScope> parentScope_;
};

// The container QML code in `object` acts on: its enclosing scope's, else the engine's root
// container; null when neither exists. Holder, and every action type QML calls (attached to the
// item that calls it), find their container this way, so an action respects the scopes too.
Container *containerFor(QObject *object);

} // namespace zuno
