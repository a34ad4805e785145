#pragma once

#include "state/element.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zuno {

// How a readable thing (a provider, a family member, a selection, a notifier handle) is read.
// Specialised next to each provider kind.
template <class X>
struct Access;

// A scope's replacement for one holder (or for every member of a family).
struct Override
{
    ProviderId id;
    bool wholeFamily = false;
    std::function<std::shared_ptr<ElementBase>(Container &owner, const ProviderNode &node)> create;
};

// An outside listener of one holder; closing it (or destroying it) removes the listener.
class Subscription
{
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ElementBase> target, ListenerId id) : target_(std::move(target)), id_(id) {}
    Subscription(Subscription &&other) noexcept { *this = std::move(other); }
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            close();
            target_ = std::move(other.target_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { close(); }

    void close();
    bool active() const { return id_ != 0 && !target_.expired(); }

private:
    std::weak_ptr<ElementBase> target_;
    ListenerId id_ = 0;
};

// What a listener is told of a holder in its error state: the error its build raised.
using ListenError = std::function<void(std::exception_ptr)>;

// The one state container of the module, or a nested scope of it.
class Container
{
public:
    Container();
    // The root container with some holders replaced (platform services in tests and embeddings).
    explicit Container(std::vector<Override> overrides);
    // A nested scope: the given holders take their value here, everything else comes from `parent`.
    // A scope still there when its parent goes is closed with it (its holders disposed, their
    // clean-up run while the parent is whole); after that it holds nothing and every read fails
    // with StaleRefError.
    Container(Container &parent, std::vector<Override> overrides);
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    template <class X>
    auto read(const X &x)
    {
        auto element = elementFor(Access<X>::node(x));
        return Access<X>::reader(x)(*element);
    }

    // Is the holder alive now? Never creates it.
    template <class X>
    bool exists(const X &x)
    {
        return existing(Access<X>::node(x)) != nullptr;
    }

    // Drops the holder's value so it is computed again (a refresh: async holders keep their
    // previous value while they recompute). Does nothing when the holder is not alive.
    template <class X>
    void invalidate(const X &x)
    {
        if (ElementBase *element = existing(Access<X>::node(x)))
            element->markNeedsRebuild(RebuildReason::refresh);
    }

    // Calls `onChange(value)` on every change of the holder (of the selected field, for a
    // selection) for as long as the subscription lives, and once now with `fireImmediately`. A
    // holder in its error state (its build threw) has no value: the listener is not told, now or
    // later; the overload with `onError` is told the error instead, every time alike. Reading the
    // holder never throws into the caller.
    template <class X, class F>
    [[nodiscard]] Subscription listen(const X &x, F onChange, bool fireImmediately = false)
    {
        return listen(x, std::move(onChange), ListenError(), fireImmediately);
    }
    template <class X, class F>
    [[nodiscard]] Subscription listen(const X &x, F onChange, ListenError onError, bool fireImmediately)
    {
        auto element = elementFor(Access<X>::node(x));
        auto reader = Access<X>::reader(x);
        auto detector = Access<X>::changeDetector(*element, x);
        std::weak_ptr<ElementBase> weak = element;
        const auto tell = [weak, reader, onChange, onError]() {
            auto target = weak.lock();
            if (!target)
                return;
            std::optional<decltype(reader(*target))> value;
            try {
                value.emplace(reader(*target));
            } catch (...) {
                if (onError)
                    onError(std::current_exception());
                return;
            }
            onChange(*value);
        };
        auto id = element->addListener(nullptr, [detector, tell]() {
            if (detector && !detector())
                return;
            tell();
        });
        // Made before the first call, so a listener that throws leaves no listener behind.
        Subscription subscription(element, id);
        if (fireImmediately)
            tell();
        return subscription;
    }

    // Runs pending rebuilds of watched holders and pending disposals now, instead of at the end
    // of the event-loop turn. A listener told during it may destroy this container: the flush
    // then stops there.
    void flush();

    Container *parent() const { return parent_; }
    bool destroying() const { return destroying_; }

    // Expires when the container starts to be destroyed: code resuming after a wait (a host
    // call, an aborted request) checks it before touching the container.
    std::weak_ptr<const void> lifetime() const { return alive_; }

    std::shared_ptr<ElementBase> elementFor(const ProviderNode &node);
    ElementBase *existing(const ProviderNode &node);

    // Used by elements.
    void noteDirty(ElementBase &element);
    void noteMaybeUnused(ElementBase &element);

private:
    Container *ownerFor(const ProviderNode &node);
    const Override *overrideFor(const ProviderId &id) const;
    // Does this container override any of the holders, or any holder they depend on in turn?
    bool overridesAny(const std::vector<DependencyRef> &dependencies) const;
    void scheduleFlush();
    void dispose(const std::shared_ptr<ElementBase> &element);
    // Disposes every holder, scopes below first, and detaches from the parent; once only.
    void close();

    std::unordered_map<ProviderId, std::shared_ptr<ElementBase>, ProviderIdHash> elements_;
    std::vector<Override> overrides_;
    Container *parent_ = nullptr;
    std::vector<Container *> children_;
    std::vector<std::weak_ptr<ElementBase>> dirty_;
    std::vector<std::weak_ptr<ElementBase>> unused_;
    std::unique_ptr<QObject> poster_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    bool flushScheduled_ = false;
    bool destroying_ = false;
    bool closed_ = false;
};

} // namespace zuno
