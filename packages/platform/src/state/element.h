#pragma once

#include "util/value_hash.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zuno {

class Container;
class ElementBase;

// A Ref or notifier used after its holder was disposed or rebuilt.
class StaleRefError : public std::logic_error
{
public:
    StaleRefError() : std::logic_error("the holder behind this reference was disposed or rebuilt") {}
};

// A holder that only a nested scope can give a value was read outside of such a scope.
class ScopeError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

struct FamilyArgBase
{
    virtual ~FamilyArgBase() = default;
    virtual bool equals(const FamilyArgBase &other) const = 0;
    virtual std::size_t hash() const = 0;
};

template <class A>
struct FamilyArg final : FamilyArgBase
{
    explicit FamilyArg(A v) : value(std::move(v)) {}
    bool equals(const FamilyArgBase &other) const override
    {
        auto *o = dynamic_cast<const FamilyArg *>(&other);
        return o && o->value == value;
    }
    std::size_t hash() const override { return hashValue(value); }
    A value;
};

// Identity of a holder: the provider constant (or family) plus the family argument.
struct ProviderId
{
    const void *origin = nullptr;
    std::shared_ptr<const FamilyArgBase> arg;

    bool operator==(const ProviderId &other) const
    {
        if (origin != other.origin)
            return false;
        if (arg == other.arg)
            return true;
        return arg && other.arg && arg->equals(*other.arg);
    }
};

struct ProviderIdHash
{
    std::size_t operator()(const ProviderId &id) const
    {
        return hashCombine(std::hash<const void *>{}(id.origin), id.arg ? id.arg->hash() : 0);
    }
};

struct ProviderOptions
{
    const char *name = nullptr;
    bool autoDispose = true;
    // Holders only a scope can provide; reading them at the root is an error.
    bool requiresScope = false;
    // Origins of the holders this one watches that scopes may override: when a scope overrides
    // one of them, this holder is recreated in that scope as well.
    std::vector<const void *> dependencies;
};

// What the container needs of a provider, independent of its value type.
class ProviderNode
{
public:
    virtual ~ProviderNode() = default;
    virtual ProviderId id() const = 0;
    virtual const ProviderOptions &options() const = 0;
    virtual std::shared_ptr<ElementBase> createElement(Container &owner) const = 0;
};

enum class RebuildReason { initial, refresh, reload };

using ListenerId = std::uint64_t;

// One holder alive in a container: its graph links, clean-up actions and build bookkeeping.
class ElementBase : public std::enable_shared_from_this<ElementBase>
{
public:
    ElementBase(Container &owner, ProviderId id, ProviderOptions options);
    virtual ~ElementBase();
    ElementBase(const ElementBase &) = delete;
    ElementBase &operator=(const ElementBase &) = delete;

    Container &owner() const { return *owner_; }
    const ProviderId &id() const { return id_; }
    const ProviderOptions &options() const { return options_; }
    bool disposed() const { return disposed_; }
    std::uint64_t generation() const { return generation_; }
    bool hasListeners() const { return !listeners_.empty(); }

    // Called by the watcher: subscribe `dependent` (or an outside listener when null).
    ListenerId addListener(ElementBase *dependent, std::function<void()> onNotify);
    void removeListener(ListenerId id);

    void addDependency(const std::shared_ptr<ElementBase> &target, ListenerId id);
    void addDisposer(std::function<void()> action) { disposers_.push_back(std::move(action)); }

    void markNeedsRebuild(RebuildReason reason);
    bool dirty() const { return dirty_; }

    // Brings this holder up to date: dependencies first, then itself if marked.
    void ensureFresh();

protected:
    // Computes the value; called on creation and on every rebuild.
    virtual void performBuild(RebuildReason reason) = 0;
    void notifyListeners();

private:
    friend class Container;
    void rebuild();
    void runDisposers();
    void dropDependencies();
    void dispose();

    Container *owner_;
    ProviderId id_;
    ProviderOptions options_;
    struct Listener
    {
        ElementBase *dependent;
        std::function<void()> onNotify;
    };
    std::map<ListenerId, Listener> listeners_;
    struct Dependency
    {
        std::weak_ptr<ElementBase> target;
        ListenerId listener;
    };
    std::vector<Dependency> dependencies_;
    std::vector<std::function<void()>> disposers_;
    ListenerId nextListener_ = 1;
    std::uint64_t generation_ = 0;
    RebuildReason pendingReason_ = RebuildReason::initial;
    bool dirty_ = false;
    bool building_ = false;
    bool built_ = false;
    bool disposed_ = false;
};

} // namespace zuno
