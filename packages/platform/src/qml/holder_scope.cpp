/*
 * Gives the objects below a scope a state container built on top of the one around it, which is
 * the nearest outer scope's or the engine's root. It is built on first use; after that a change of
 * overrides, or of the outer scope's container, replaces it. Scopes listen to their outer scope's
 * signals, so a replacement or a release travels inwards through the nesting, and inner containers
 * go before the one they were built from.
 */
#include "qml/holder_scope.h"

#include "qml/holder_registry.h"
#include "qml/item_tree.h"
#include "qml/platform_qml.h"

#include <QQmlEngine>
#include <QStringList>

namespace zuno {

HolderScope::HolderScope(QQuickItem *parent) : QQuickItem(parent) {}

HolderScope::~HolderScope()
{
    // Member destruction alone would drop the container without sending containerGoing first.
    release();
}

HolderScope *HolderScope::enclosing(QObject *object)
{
    return detail::enclosing<HolderScope>(object);
}

Container *containerFor(QObject *object)
{
    if (!object)
        return nullptr;
    if (HolderScope *scope = HolderScope::enclosing(object))
        return scope->container();
    return rootContainer(qmlEngine(object));
}

void HolderScope::setOverrides(const QVariantMap &overrides)
{
    if (overrides == overrides_)
        return;
    overrides_ = overrides;
    // The rebuild comes after this signal, so its handlers still get the old container if one was
    // built.
    Q_EMIT overridesChanged();
    rebuild();
}

Container *HolderScope::container()
{
    if (!container_)
        container_ = build();
    return container_.get();
}

std::unique_ptr<Container> HolderScope::build()
{
    HolderScope *outer = enclosing(this);
    if (outer != parentScope_) {
        if (parentScope_)
            disconnect(parentScope_, nullptr, this, nullptr);
        parentScope_ = outer;
        if (outer) {
            connect(outer, &HolderScope::containerChanged, this, &HolderScope::rebuild);
            connect(outer, &HolderScope::containerGoing, this, &HolderScope::release);
        }
    }
    // Asking the outer scope builds its container if needed, so one call on the innermost scope
    // builds the whole chain.
    Container *parentContainer = outer ? outer->container() : rootContainer(qmlEngine(this));
    if (!parentContainer)
        return nullptr;

    std::vector<Override> list;
    QStringList problems;
    for (auto it = overrides_.cbegin(); it != overrides_.cend(); ++it) {
        try {
            list.push_back(HolderRegistry::instance().makeOverride(it.key(), it.value()));
        } catch (...) {
            // A bad key costs only its own override; the others still go into the container.
            problems << it.key() + QStringLiteral(": ") + ::zuno::errorText(std::current_exception());
        }
    }
    const QString problemText = problems.join(QStringLiteral("; "));
    if (problemText != errorText_) {
        errorText_ = problemText;
        Q_EMIT errorTextChanged();
    }
    return std::make_unique<Container>(*parentContainer, std::move(list));
}

void HolderScope::rebuild()
{
    if (!container_)
        return; // nobody uses it yet; it is built with the new overrides on first use
    std::unique_ptr<Container> old = std::move(container_);
    container_ = build();
    // Holders and inner scopes move to the new container while the old one still exists.
    Q_EMIT containerChanged();
    old.reset();
}

void HolderScope::release()
{
    if (!container_)
        return;
    // Inner scopes release their containers during this emit, while the one they were built on
    // still exists.
    Q_EMIT containerGoing();
    container_.reset();
}

} // namespace zuno
