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

// A holder's build watched a holder that (directly or through others) watches it: the watch
// fails instead of making a loop of rebuilds.
class CycleError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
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

// A holder this one watches, named in its declaration (dependsOn), with that holder's own list:
// the list is read only when a scope looks for the holder's place, after every declaration ran.
struct DependencyRef
{
    const void *origin = nullptr;
    const std::vector<DependencyRef> *(*dependenciesOf)(const void *origin) = nullptr;
};

struct ProviderOptions
{
    const char *name = nullptr;
    bool autoDispose = true;
    // Holders only a scope can provide; reading them at the root is an error.
    bool requiresScope = false;
    // The holders this one watches that scopes may override, directly or through their own
    // dependencies: when a scope overrides any of them, this holder lives in that scope as well.
    std::vector<DependencyRef> dependencies;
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
    // True while the clean-up actions of a build run: the build may still be read, but it
    // takes no new state, result or dependency.
    bool closing() const { return closing_; }
    std::uint64_t generation() const { return generation_; }
    bool hasListeners() const { return !listeners_.empty(); }

    // Called by the watcher: subscribe `dependent` (or an outside listener when null).
    ListenerId addListener(ElementBase *dependent, std::function<void()> onNotify);
    void removeListener(ListenerId id);

    void addDependency(const std::shared_ptr<ElementBase> &target, ListenerId id);
    // Does this holder's current build watch `other`, directly or through the holders it watches?
    bool dependsOn(const ElementBase &other) const;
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
    // The one order of a build's end, for a rebuild and a disposal alike: clean-up actions run
    // while the build is still current (its Ref reads), then the build is invalidated.
    void closeBuild();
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
    bool closing_ = false;
};

} // namespace zuno
