#include "state/container.h"

#include "errors/failure.h"
#include "util/logging.h"

#include <QMetaObject>

#include <algorithm>
#include <string>

namespace zuno {

Container::Container() : poster_(std::make_unique<QObject>()) {}

Container::Container(Container &parent, std::vector<Override> overrides)
    : overrides_(std::move(overrides)), parent_(&parent), poster_(std::make_unique<QObject>())
{
    parent.children_.push_back(this);
}

Container::Container(std::vector<Override> overrides)
    : overrides_(std::move(overrides)), poster_(std::make_unique<QObject>())
{}

Container::~Container()
{
    close();
}

void Container::close()
{
    if (closed_)
        return;
    closed_ = true;
    // Scopes below go first, while this container is whole: their holders watch ours, and their
    // clean-up actions may read through it. Each one removes itself from the list.
    while (!children_.empty())
        children_.back()->close();
    destroying_ = true;
    alive_.reset();
    // First mark every holder disposed and run its clean-up (dependents before what they watch,
    // where that order exists); only then free them. A result that arrives while values are
    // being freed (an aborted request resuming) finds its holder disposed and is dropped.
    std::vector<std::shared_ptr<ElementBase>> order;
    order.reserve(elements_.size());
    for (const auto &entry : elements_)
        order.push_back(entry.second);
    std::stable_partition(order.begin(), order.end(), [](const auto &e) { return !e->hasListeners(); });
    for (auto &element : order)
        element->dispose();
    elements_.clear();
    order.clear();
    dirty_.clear();
    unused_.clear();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

const Override *Container::overrideFor(const ProviderId &id) const
{
    for (const auto &o : overrides_) {
        // A family override ignores the argument; a single one needs origin and argument to match.
        // The first match in the list wins.
        if (o.wholeFamily ? o.id.origin == id.origin : o.id == id)
            return &o;
    }
    return nullptr;
}

bool Container::overridesAny(const std::vector<DependencyRef> &dependencies) const
{
    if (overrides_.empty() || dependencies.empty())
        return false;
    // Walk the declared dependencies transitively; each holder once (the lists may share parts).
    std::vector<const void *> seen;
    std::vector<const std::vector<DependencyRef> *> pending{&dependencies};
    while (!pending.empty()) {
        const auto *list = pending.back();
        pending.pop_back();
        for (const DependencyRef &dependency : *list) {
            if (std::find(seen.begin(), seen.end(), dependency.origin) != seen.end())
                continue;
            seen.push_back(dependency.origin);
            // Only origins are compared, since a declared dependency carries no argument:
            // overriding one family member counts for the whole family. If a holder lists B, B
            // lists C and this scope overrides C, the second pass of the loop returns true.
            for (const auto &o : overrides_)
                if (o.id.origin == dependency.origin)
                    return true;
            if (dependency.dependenciesOf)
                if (const auto *next = dependency.dependenciesOf(dependency.origin))
                    pending.push_back(next);
        }
    }
    return false;
}

Container *Container::ownerFor(const ProviderNode &node)
{
    const ProviderId id = node.id();
    for (Container *c = this; c; c = c->parent_) {
        // The nearest scope wins, so a nested override hides a holder already alive in the parent.
        if (c->elements_.count(id) || c->overrideFor(id))
            return c;
        // The root skips this test because the walk falls back to it anyway.
        if (c->parent_ && c->overridesAny(node.options().dependencies))
            return c;
    }
    Container *root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

std::shared_ptr<ElementBase> Container::elementFor(const ProviderNode &node)
{
    Container *owner = ownerFor(node);
    if (owner != this)
        return owner->elementFor(node);

    const ProviderId id = node.id();
    if (auto it = elements_.find(id); it != elements_.end())
        return it->second;
    if (destroying_)
        throw StaleRefError();

    std::shared_ptr<ElementBase> element;
    if (const Override *o = overrideFor(id)) {
        element = o->create(*this, node);
    } else {
        if (node.options().requiresScope) {
            const char *name = node.options().name ? node.options().name : "holder";
            throw ScopeError(std::string(name) + " has no value outside of a scope that provides it");
        }
        element = node.createElement(*this);
    }
    elements_.emplace(id, element);
    const std::weak_ptr<const void> alive = alive_;
    element->rebuild();
    if (alive.expired())
        return element; // the build ended this container; the holder is disposed
    if (!element->hasListeners())
        noteMaybeUnused(*element);
    return element;
}

ElementBase *Container::existing(const ProviderNode &node)
{
    const ProviderId id = node.id();
    for (Container *c = this; c; c = c->parent_) {
        if (auto it = c->elements_.find(id); it != c->elements_.end())
            return it->second.get();
    }
    return nullptr;
}

void Container::noteDirty(ElementBase &element)
{
    dirty_.push_back(element.weak_from_this());
    scheduleFlush();
}

void Container::noteMaybeUnused(ElementBase &element)
{
    if (!element.options().autoDispose || destroying_)
        return;
    unused_.push_back(element.weak_from_this());
    scheduleFlush();
}

void Container::scheduleFlush()
{
    if (flushScheduled_ || destroying_)
        return;
    flushScheduled_ = true;
    // The poster dies with the container, and Qt drops calls queued for a deleted object.
    QMetaObject::invokeMethod(
        poster_.get(),
        [this]() {
            // Nothing may cross the event loop: a failure here is reported and the turn goes on.
            try {
                flush();
            } catch (...) {
                qCWarning(logState, "the state container's pending work failed: %s",
                          qUtf8Printable(boundedQuote(errorText(std::current_exception()))));
            }
        },
        Qt::QueuedConnection);
}

void Container::dispose(const std::shared_ptr<ElementBase> &element)
{
    auto it = elements_.find(element->id());
    // The id may already belong to a newer holder, which must stay.
    if (it != elements_.end() && it->second == element)
        elements_.erase(it);
    element->dispose();
}

void Container::flush()
{
    flushScheduled_ = false;
    // Clean-up actions and listeners run from here may destroy this container (a page closed by
    // a listener, a host that ends the module from a callback): after each of them, nothing of
    // `this` is touched once it has gone.
    const std::weak_ptr<const void> alive = alive_;
    for (int round = 0; round < 1000; ++round) {
        bool progress = false;

        auto unused = std::move(unused_);
        unused_.clear();
        for (auto &weak : unused) {
            if (alive.expired())
                return;
            auto element = weak.lock();
            if (element && !element->disposed() && !element->hasListeners()) {
                dispose(element);
                progress = true;
            }
        }

        auto dirty = std::move(dirty_);
        dirty_.clear();
        for (auto &weak : dirty) {
            if (alive.expired())
                return;
            auto element = weak.lock();
            if (!element || element->disposed() || !element->dirty())
                continue;
            if (element->hasListeners()) {
                element->ensureFresh();
                progress = true;
            }
            // Unwatched holders stay marked and recompute when next read.
        }

        if (alive.expired())
            return;
        if (!progress && unused_.empty())
            break;
    }
}

} // namespace zuno
