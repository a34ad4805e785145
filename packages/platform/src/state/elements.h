#pragma once

#include "state/async_value.h"
#include "state/ref.h"

#include <QCoroTask>

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zuno {

namespace detail {
template <class S>
bool sameState(const S &a, const S &b)
{
    if constexpr (std::equality_comparable<S>)
        return a == b;
    else
        return false;
}
} // namespace detail

// A holder with a state of type S; the state is set by the build or by a notifier.
template <class S>
class StateElement : public ElementBase
{
public:
    using ElementBase::ElementBase;

    // The fresh state; rethrows the failure of the last build.
    const S &state()
    {
        ensureFresh();
        if (buildError_)
            std::rethrow_exception(buildError_);
        if (!state_)
            throw std::logic_error("the holder has no state yet");
        return *state_;
    }

    const std::optional<S> &peek() const { return state_; }
    const std::exception_ptr &buildError() const { return buildError_; }

    void setState(S next, bool alwaysNotify)
    {
        if (disposed() || this->closing())
            return;
        const bool changed = alwaysNotify || buildError_ || !state_ || !detail::sameState(*state_, next);
        state_ = std::move(next);
        buildError_ = nullptr;
        if (changed)
            notifyListeners();
    }

    void setBuildError(std::exception_ptr error)
    {
        if (disposed() || this->closing())
            return;
        state_.reset();
        buildError_ = std::move(error);
        notifyListeners();
    }

protected:
    Ref buildRef() { return Ref(weak_from_this(), generation()); }

private:
    std::optional<S> state_;
    std::exception_ptr buildError_;
};

// A plain holder: a value computed from other holders.
template <class T>
class ValueElement final : public StateElement<T>
{
public:
    using Builder = std::function<T(Ref)>;
    ValueElement(Container &owner, ProviderId id, ProviderOptions options, Builder builder)
        : StateElement<T>(owner, std::move(id), std::move(options)), builder_(std::move(builder))
    {}

protected:
    void performBuild(RebuildReason) override
    {
        try {
            this->setState(builder_(this->buildRef()), false);
        } catch (...) {
            this->setBuildError(std::current_exception());
        }
    }

private:
    Builder builder_;
};

// Base of notifiers: the object that owns a holder's operations. Each build of the holder makes
// its own notifier, and an operation belongs to the build it started in: once the holder rebuilt
// (another user id) or went, the old notifier's state changes are dropped, its ref() raises
// StaleRefError and mounted() is false, so a late operation changes nothing of the new build.
class NotifierBase : public std::enable_shared_from_this<NotifierBase>
{
public:
    virtual ~NotifierBase() = default;

    // Keeps the notifier alive across the waits of an operation.
    template <class Self>
    std::shared_ptr<Self> guard(Self *self)
    {
        return std::static_pointer_cast<Self>(self->shared_from_this());
    }

    // True while the build this notifier belongs to is the holder's current one.
    bool mounted() const
    {
        auto element = element_.lock();
        return element && !element->disposed() && !element->closing() && element->generation() == generation_;
    }

protected:
    // Valid for this notifier's build; raises StaleRefError after a rebuild or disposal.
    Ref ref() const { return Ref(element_, generation_); }

private:
    template <class N>
    friend class NotifierElement;
    template <class N>
    friend class AsyncNotifierElement;
    template <class T>
    friend class Notifier;
    template <class T>
    friend class AsyncNotifier;
    void bind(const std::shared_ptr<ElementBase> &element)
    {
        element_ = element;
        generation_ = element->generation();
    }
    std::weak_ptr<ElementBase> element_;
    std::uint64_t generation_ = 0;
};

// A notifier holder's notifier: `build` gives the first state, operations replace it, and every
// replacement notifies the watchers, even when the new state equals the old one.
template <class T>
class Notifier : public NotifierBase
{
public:
    using State = T;
    virtual T build() = 0;

    // The current state (the last one, after the holder was disposed).
    const T &state() const
    {
        if (!last_)
            throw std::logic_error("the notifier has no state yet");
        return *last_;
    }

protected:
    // Replaces the state; a no-op once the build it belongs to is over.
    void setState(T next)
    {
        last_ = next;
        if (!this->mounted())
            return;
        if (auto element = this->element_.lock())
            static_cast<StateElement<T> *>(element.get())->setState(std::move(next), true);
    }

private:
    template <class N>
    friend class NotifierElement;
    std::optional<T> last_;
};

// Like Notifier, for a holder whose build is asynchronous; its state is an AsyncValue. A running
// build keeps its notifier alive by itself; other operations with waits use guard(this).
template <class T>
class AsyncNotifier : public NotifierBase
{
public:
    using State = T;
    virtual QCoro::Task<T> build() = 0;

    const AsyncValue<T> &state() const { return last_; }

protected:
    void setState(AsyncValue<T> next);

private:
    template <class N>
    friend class AsyncNotifierElement;
    AsyncValue<T> last_ = AsyncValue<T>::loading();
};

// Family notifiers receive their key before their first build.
template <class Base, class Arg>
class FamilyNotifier : public Base
{
public:
    using Argument = Arg;
    const Arg &arg() const { return *arg_; }
    void setArg(Arg arg) { arg_.emplace(std::move(arg)); }

private:
    std::optional<Arg> arg_;
};

template <class N>
class NotifierElement final : public StateElement<typename N::State>
{
public:
    using Factory = std::function<std::shared_ptr<N>()>;
    NotifierElement(Container &owner, ProviderId id, ProviderOptions options, Factory factory)
        : StateElement<typename N::State>(owner, std::move(id), std::move(options)), factory_(std::move(factory))
    {}

    std::shared_ptr<N> notifier()
    {
        this->ensureFresh();
        return notifier_;
    }

protected:
    void performBuild(RebuildReason) override
    {
        try {
            notifier_ = factory_();
            notifier_->bind(this->shared_from_this());
            auto first = notifier_->build();
            notifier_->last_ = first;
            this->setState(std::move(first), false);
        } catch (...) {
            this->setBuildError(std::current_exception());
        }
    }

private:
    Factory factory_;
    std::shared_ptr<N> notifier_;
};

namespace detail {

// Starts `task` and stores its outcome in the element, unless the element was rebuilt or
// disposed meanwhile: a late result is dropped. `frameOwner` is what the task's frame refers to
// (the build callable with its captures and family key, or the notifier); it lives until the task
// ends, even when the element goes first.
template <class T, class E>
QCoro::Task<void> completeAsync(std::weak_ptr<ElementBase> weak, std::uint64_t token, QCoro::Task<T> task,
                                [[maybe_unused]] std::shared_ptr<const void> frameOwner)
{
    std::optional<AsyncValue<T>> outcome;
    try {
        outcome.emplace(AsyncValue<T>::data(co_await task));
    } catch (...) {
        outcome.emplace(AsyncValue<T>::error(std::current_exception()));
    }
    auto strong = weak.lock();
    if (!strong || strong->disposed())
        co_return;
    auto *element = static_cast<E *>(strong.get());
    if (element->asyncToken() != token)
        co_return;
    element->completeAsync(std::move(*outcome));
}

template <class T>
AsyncValue<T> loadingFor(RebuildReason reason, const std::optional<AsyncValue<T>> &previous)
{
    if (reason == RebuildReason::refresh && previous)
        return previous->refreshing();
    return AsyncValue<T>::loading();
}

} // namespace detail

// Common part of asynchronous holders: a token per build, so that a late result is dropped.
template <class T>
class AsyncStateElement : public StateElement<AsyncValue<T>>
{
public:
    using StateElement<AsyncValue<T>>::StateElement;

    std::uint64_t asyncToken() const { return token_; }
    virtual void completeAsync(AsyncValue<T> value) { this->setState(std::move(value), true); }
    // A state set by an operation wins over a build still in flight.
    void setFromNotifier(AsyncValue<T> value)
    {
        ++token_;
        this->setState(std::move(value), true);
    }

protected:
    std::uint64_t nextToken() { return ++token_; }

private:
    std::uint64_t token_ = 0;
};

// An asynchronous holder: loading until its build's task ends, then data or error.
template <class T>
class FutureElement final : public AsyncStateElement<T>
{
public:
    using Builder = std::function<QCoro::Task<T>(Ref)>;
    FutureElement(Container &owner, ProviderId id, ProviderOptions options, Builder builder)
        : AsyncStateElement<T>(owner, std::move(id), std::move(options)),
          builder_(std::make_shared<const Builder>(std::move(builder)))
    {}

protected:
    void performBuild(RebuildReason reason) override
    {
        const std::uint64_t token = this->nextToken();
        this->setState(detail::loadingFor(reason, this->peek()), true);
        std::optional<QCoro::Task<T>> task;
        try {
            task.emplace((*builder_)(this->buildRef()));
        } catch (...) {
            this->setState(AsyncValue<T>::error(std::current_exception()), true);
            return;
        }
        detail::completeAsync<T, AsyncStateElement<T>>(this->weak_from_this(), token, std::move(*task), builder_);
    }

private:
    std::shared_ptr<const Builder> builder_;
};

template <class N>
class AsyncNotifierElement final : public AsyncStateElement<typename N::State>
{
public:
    using T = typename N::State;
    using Factory = std::function<std::shared_ptr<N>()>;
    AsyncNotifierElement(Container &owner, ProviderId id, ProviderOptions options, Factory factory)
        : AsyncStateElement<T>(owner, std::move(id), std::move(options)), factory_(std::move(factory))
    {}

    std::shared_ptr<N> notifier()
    {
        this->ensureFresh();
        return notifier_;
    }

    void completeAsync(AsyncValue<T> value) override
    {
        notifier_->last_ = value;
        this->setState(std::move(value), true);
    }

protected:
    void performBuild(RebuildReason reason) override
    {
        const std::uint64_t token = this->nextToken();
        notifier_ = factory_();
        notifier_->bind(this->shared_from_this());
        auto loading = detail::loadingFor(reason, this->peek());
        notifier_->last_ = loading;
        this->setState(std::move(loading), true);
        std::optional<QCoro::Task<T>> task;
        try {
            task.emplace(notifier_->build());
        } catch (...) {
            completeAsync(AsyncValue<T>::error(std::current_exception()));
            return;
        }
        detail::completeAsync<T, AsyncStateElement<T>>(this->weak_from_this(), token, std::move(*task), notifier_);
    }

private:
    Factory factory_;
    std::shared_ptr<N> notifier_;
};

template <class T>
void AsyncNotifier<T>::setState(AsyncValue<T> next)
{
    last_ = next;
    if (!this->mounted())
        return;
    if (auto element = this->element_.lock())
        static_cast<AsyncStateElement<T> *>(element.get())->setFromNotifier(std::move(next));
}

} // namespace zuno
