#pragma once

#include "state/elements.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace zuno {

template <class P, class F>
class Selection;
template <class P>
class NotifierHandle;

namespace detail {

// Holder kinds: what element a provider makes, what watchers see and what it is built from.
template <class E, class V, class B>
struct KindOf
{
    using Element = E;
    using Value = V;
    using Builder = B;
    static std::shared_ptr<ElementBase> make(Container &c, ProviderId id, ProviderOptions o, Builder b)
    {
        return std::make_shared<Element>(c, std::move(id), std::move(o), std::move(b));
    }
};

template <class T>
struct PlainKind : KindOf<ValueElement<T>, T, std::function<T(Ref)>>
{};

template <class T>
struct FutureKind : KindOf<FutureElement<T>, AsyncValue<T>, std::function<QCoro::Task<T>(Ref)>>
{};

template <class N>
struct NotifierKind : KindOf<NotifierElement<N>, typename N::State, std::function<std::shared_ptr<N>()>>
{
    using Notifier = N;
};

template <class N>
struct AsyncNotifierKind
    : KindOf<AsyncNotifierElement<N>, AsyncValue<typename N::State>, std::function<std::shared_ptr<N>()>>
{
    using Notifier = N;
};

template <class Kind>
typename Kind::Value valueOf(ElementBase &element)
{
    return static_cast<typename Kind::Element &>(element).state();
}

} // namespace detail

// A holder declared once as a namespace-scope constant; its address is its identity, so it is
// neither copied nor moved.
template <class Kind>
class BasicProvider : public ProviderNode
{
public:
    using KindType = Kind;
    using Value = typename Kind::Value;
    using Builder = typename Kind::Builder;

    BasicProvider(ProviderOptions options, Builder builder) : options_(std::move(options)), builder_(std::move(builder))
    {}
    BasicProvider(const BasicProvider &) = delete;
    BasicProvider &operator=(const BasicProvider &) = delete;

    ProviderId id() const override { return {this, nullptr}; }
    const ProviderOptions &options() const override { return options_; }
    // The name given in the declaration; what QML and error messages call the holder.
    const char *name() const { return options_.name; }
    std::shared_ptr<ElementBase> createElement(Container &owner) const override
    {
        return Kind::make(owner, id(), options_, builder_);
    }

    // Watch one field (or any projection) of the value; watchers recompute only when it changes.
    template <class F>
    Selection<BasicProvider, F> select(F selector) const
    {
        return Selection<BasicProvider, F>(*this, std::move(selector));
    }

    NotifierHandle<BasicProvider> notifier() const requires requires { typename Kind::Notifier; }
    {
        return NotifierHandle<BasicProvider>(*this);
    }

    // A scope's own builder for this holder.
    Override overrideWith(Builder builder) const
    {
        ProviderOptions options = options_;
        options.requiresScope = false;
        return Override{id(), false, [options, builder](Container &owner, const ProviderNode &node) {
                            return Kind::make(owner, node.id(), options, builder);
                        }};
    }

    Override overrideWithValue(
        typename Kind::Value value) const requires std::is_same_v<Kind, detail::PlainKind<typename Kind::Value>>
    {
        return overrideWith([value](Ref) { return value; });
    }

private:
    ProviderOptions options_;
    Builder builder_;
};

// A member of a family: the family plus one key. Cheap to copy; equal keys are one holder.
template <class Kind, class Arg>
class FamilyMember : public ProviderNode
{
public:
    using KindType = Kind;
    using Value = typename Kind::Value;
    using FamilyBuilder = std::function<typename Kind::Builder(const Arg &)>;

    FamilyMember(const void *family, const ProviderOptions *options, const FamilyBuilder *bind, Arg arg)
        : family_(family), options_(options), bind_(bind), arg_(std::make_shared<FamilyArg<Arg>>(std::move(arg)))
    {}

    ProviderId id() const override { return {family_, arg_}; }
    const ProviderOptions &options() const override { return *options_; }
    std::shared_ptr<ElementBase> createElement(Container &owner) const override
    {
        return Kind::make(owner, id(), *options_, (*bind_)(arg_->value));
    }
    const Arg &arg() const { return arg_->value; }

    template <class F>
    Selection<FamilyMember, F> select(F selector) const
    {
        return Selection<FamilyMember, F>(*this, std::move(selector));
    }

    NotifierHandle<FamilyMember> notifier() const requires requires { typename Kind::Notifier; }
    {
        return NotifierHandle<FamilyMember>(*this);
    }

private:
    const void *family_;
    const ProviderOptions *options_;
    const FamilyBuilder *bind_;
    std::shared_ptr<FamilyArg<Arg>> arg_;
};

// A set of holders keyed by a value (compared by equality); declared once as a constant.
template <class Kind, class Arg>
class BasicFamily
{
public:
    using Member = FamilyMember<Kind, Arg>;
    using Bind = typename Member::FamilyBuilder;

    BasicFamily(ProviderOptions options, Bind bind) : options_(std::move(options)), bind_(std::move(bind)) {}
    BasicFamily(const BasicFamily &) = delete;
    BasicFamily &operator=(const BasicFamily &) = delete;

    Member operator()(Arg arg) const { return Member(this, &options_, &bind_, std::move(arg)); }
    const char *name() const { return options_.name; }
    const ProviderOptions &options() const { return options_; }

    // A scope's own builder for every member of the family.
    Override overrideWith(Bind bind) const
    {
        ProviderOptions options = options_;
        options.requiresScope = false;
        auto shared = std::make_shared<Bind>(std::move(bind));
        return Override{{this, nullptr}, true, [options, shared](Container &owner, const ProviderNode &node) {
                            const auto &member = static_cast<const Member &>(node);
                            return Kind::make(owner, node.id(), options, (*shared)(member.arg()));
                        }};
    }

private:
    ProviderOptions options_;
    Bind bind_;
};

// ---- declaration helpers ------------------------------------------------------------------

namespace detail {
inline ProviderOptions options(const char *name, bool autoDispose, std::vector<DependencyRef> deps = {})
{
    ProviderOptions o;
    o.name = name;
    o.autoDispose = autoDispose;
    o.dependencies = std::move(deps);
    return o;
}

// Providers whose build the declaration gives.
template <class Kind>
struct BuiltProviders
{
    using Type = BasicProvider<Kind>;
    using Builder = typename Kind::Builder;
    static Type keepAlive(const char *name, Builder b) { return Type(options(name, false), std::move(b)); }
    static Type autoDispose(const char *name, Builder b) { return Type(options(name, true), std::move(b)); }
    static Type autoDispose(const char *name, std::vector<DependencyRef> deps, Builder b)
    {
        return Type(options(name, true, std::move(deps)), std::move(b));
    }
};

// Notifier providers: the build makes the notifier.
template <class Kind>
struct NotifierProviders
{
    using Type = BasicProvider<Kind>;
    static Type keepAlive(const char *name) { return Type(options(name, false), makeNotifier); }
    static Type autoDispose(const char *name) { return Type(options(name, true), makeNotifier); }

private:
    static std::shared_ptr<typename Kind::Notifier> makeNotifier()
    {
        return std::make_shared<typename Kind::Notifier>();
    }
};

// Families whose build the declaration gives; it receives the member's key.
template <class Kind, class Arg>
struct BuiltFamilies
{
    using Type = BasicFamily<Kind, Arg>;
    using Builder = std::function<std::invoke_result_t<typename Kind::Builder, Ref>(Ref, const Arg &)>;
    static typename Type::Bind bind(Builder b)
    {
        return [b](const Arg &arg) { return [b, arg](Ref ref) { return b(std::move(ref), arg); }; };
    }
    static Type keepAlive(const char *name, Builder b) { return Type(options(name, false), bind(std::move(b))); }
    static Type autoDispose(const char *name, Builder b) { return Type(options(name, true), bind(std::move(b))); }
    static Type autoDispose(const char *name, std::vector<DependencyRef> deps, Builder b)
    {
        return Type(options(name, true, std::move(deps)), bind(std::move(b)));
    }
};

// Notifier families: each member's notifier receives its key before its first build.
template <class Kind>
struct NotifierFamilies
{
    using N = typename Kind::Notifier;
    using Arg = typename N::Argument;
    using Type = BasicFamily<Kind, Arg>;
    static Type keepAlive(const char *name) { return Type(options(name, false), factory()); }
    static Type autoDispose(const char *name) { return Type(options(name, true), factory()); }

private:
    static typename Type::Bind factory()
    {
        return [](const Arg &arg) {
            return [arg]() {
                auto notifier = std::make_shared<N>();
                notifier->setArg(arg);
                return notifier;
            };
        };
    }
};

} // namespace detail

// The holders a holder watches that a scope may override, directly or through their own
// dependsOn: the holder then lives in that scope too. Name the direct ones only.
template <class... P>
std::vector<DependencyRef> dependsOn(const P &...providers)
{
    return {DependencyRef{static_cast<const void *>(&providers), [](const void *origin) {
                              return &static_cast<const P *>(origin)->options().dependencies;
                          }}...};
}

template <class T>
struct Provider : detail::BuiltProviders<detail::PlainKind<T>>
{
    using Base = detail::BuiltProviders<detail::PlainKind<T>>;
    using Base::autoDispose;
    using typename Base::Type;
    // A holder that has a value only inside a scope that overrides it.
    static Type scoped(const char *name)
    {
        auto o = detail::options(name, true);
        o.requiresScope = true;
        return Type(std::move(o), [](Ref) -> T { throw ScopeError("no scope"); });
    }
};

template <class T>
struct FutureProvider : detail::BuiltProviders<detail::FutureKind<T>>
{};

template <class N>
struct NotifierProvider : detail::NotifierProviders<detail::NotifierKind<N>>
{};

template <class N>
struct AsyncNotifierProvider : detail::NotifierProviders<detail::AsyncNotifierKind<N>>
{};

template <class T, class Arg>
struct ProviderFamily : detail::BuiltFamilies<detail::PlainKind<T>, Arg>
{};

template <class T, class Arg>
struct FutureProviderFamily : detail::BuiltFamilies<detail::FutureKind<T>, Arg>
{};

// N derives from FamilyNotifier<Notifier<T>, Arg>.
template <class N>
struct NotifierProviderFamily : detail::NotifierFamilies<detail::NotifierKind<N>>
{};

// N derives from FamilyNotifier<AsyncNotifier<T>, Arg>.
template <class N>
struct AsyncNotifierProviderFamily : detail::NotifierFamilies<detail::AsyncNotifierKind<N>>
{};

// ---- selections and notifier handles ------------------------------------------------------

template <class P, class F>
class Selection
{
public:
    using Source = typename P::Value;
    using Value = std::decay_t<std::invoke_result_t<const F &, const Source &>>;

    Selection(const P &provider, F selector) : provider_(provider), selector_(std::move(selector)) {}
    const P &provider() const { return provider_; }
    Value apply(const Source &source) const { return std::invoke(selector_, source); }
    const F &selector() const { return selector_; }

private:
    // A copy for family members (temporaries); constants are referenced by their address.
    std::conditional_t<std::is_copy_constructible_v<P>, P, const P &> provider_;
    F selector_;
};

template <class P>
class NotifierHandle
{
public:
    explicit NotifierHandle(const P &provider) : provider_(provider) {}
    const P &provider() const { return provider_; }

private:
    std::conditional_t<std::is_copy_constructible_v<P>, P, const P &> provider_;
};

namespace detail {
// A provider or a family member: read as its holder's value; every change counts.
template <class X>
struct NodeAccess
{
    static const ProviderNode &node(const X &x) { return x; }
    static auto reader(const X &)
    {
        return [](ElementBase &e) { return valueOf<typename X::KindType>(e); };
    }
    static std::function<bool()> changeDetector(ElementBase &, const X &) { return {}; }
};
} // namespace detail

template <class Kind>
struct Access<BasicProvider<Kind>> : detail::NodeAccess<BasicProvider<Kind>>
{};

template <class Kind, class Arg>
struct Access<FamilyMember<Kind, Arg>> : detail::NodeAccess<FamilyMember<Kind, Arg>>
{};

template <class P, class F>
struct Access<Selection<P, F>>
{
    using X = Selection<P, F>;
    using Kind = typename P::KindType;
    static const ProviderNode &node(const X &x) { return x.provider(); }
    static auto reader(const X &x)
    {
        return [selector = x.selector()](ElementBase &e) {
            return std::decay_t<std::invoke_result_t<const F &, const typename P::Value &>>(
                std::invoke(selector, detail::valueOf<Kind>(e)));
        };
    }
    // Remembers the selected value; reports a change only when it differs by value.
    static std::function<bool()> changeDetector(ElementBase &target, const X &x)
    {
        auto read = reader(x);
        auto last = std::make_shared<std::optional<typename X::Value>>();
        try {
            last->emplace(read(target));
        } catch (...) {
        }
        std::weak_ptr<ElementBase> weak = target.weak_from_this();
        return [weak, read, last]() {
            auto element = weak.lock();
            if (!element)
                return false;
            std::optional<typename X::Value> next;
            try {
                next.emplace(read(*element));
            } catch (...) {
            }
            if (next == *last)
                return false;
            *last = std::move(next);
            return true;
        };
    }
};

template <class P>
struct Access<NotifierHandle<P>>
{
    using X = NotifierHandle<P>;
    using Kind = typename P::KindType;
    static const ProviderNode &node(const X &x) { return x.provider(); }
    static auto reader(const X &)
    {
        return [](ElementBase &e) { return static_cast<typename Kind::Element &>(e).notifier(); };
    }
    static std::function<bool()> changeDetector(ElementBase &, const X &) { return {}; }
};

} // namespace zuno
