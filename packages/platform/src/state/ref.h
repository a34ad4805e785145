#pragma once

#include "state/container.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zuno {

// What a holder's build step (or a notifier) uses to reach other holders. A Ref outlives its
// holder harmlessly: once the holder is disposed (or, for a build's Ref, rebuilt), every use
// raises StaleRefError instead of touching freed memory. Clean-up actions run before that, on a
// rebuild and a disposal alike, so they may still read through the Ref (not watch).
class Ref
{
public:
    Ref(std::weak_ptr<ElementBase> element, std::optional<std::uint64_t> generation)
        : element_(std::move(element)), generation_(generation)
    {}

    // Reads the holder and recomputes this one whenever it changes.
    template <class X>
    auto watch(const X &x) const
    {
        auto me = self(Use::depend);
        auto target = me->owner().elementFor(Access<X>::node(x));
        // Up to date before listening, so its own rebuild does not mark this build stale; and
        // listening before reading, so a holder in its failure is still watched and its
        // recovery rebuilds this one.
        target->ensureFresh();
        // A watch that closes a loop would rebuild the holders of the loop one after the other
        // for ever; it fails instead, and the loop settles in that failure.
        if (target == me || target->dependsOn(*me))
            throw CycleError(std::string(nameOf(*me)) + " watches " + nameOf(*target) + ", which depends on " +
                             nameOf(*me));
        auto detector = Access<X>::changeDetector(*target, x);
        ElementBase *dependent = me.get();
        const auto id = target->addListener(dependent, [dependent, detector]() {
            if (!detector || detector())
                dependent->markNeedsRebuild(RebuildReason::reload);
        });
        me->addDependency(target, id);
        return Access<X>::reader(x)(*target);
    }

    // Reads the holder without depending on it.
    template <class X>
    auto read(const X &x) const
    {
        return self()->owner().read(x);
    }

    // Calls `onChange(value)` on every change of the holder until this holder rebuilds or goes.
    template <class X, class F>
    void listen(const X &x, F onChange) const
    {
        auto me = self(Use::depend);
        auto subscription = std::make_shared<Subscription>(me->owner().listen(x, std::move(onChange)));
        me->addDisposer([subscription]() { subscription->close(); });
    }

    template <class X>
    void invalidate(const X &x) const
    {
        self()->owner().invalidate(x);
    }

    void invalidateSelf() const { self()->markNeedsRebuild(RebuildReason::refresh); }

    template <class X>
    bool exists(const X &x) const
    {
        return self()->owner().exists(x);
    }

    // A clean-up action run when the holder is rebuilt or disposed.
    void onDispose(std::function<void()> action) const { self(Use::depend)->addDisposer(std::move(action)); }

    // True while the holder (and, for a build's Ref, that build) is current.
    bool mounted() const
    {
        auto element = element_.lock();
        return element && !element->disposed() && (!generation_ || *generation_ == element->generation());
    }

    Container &container() const { return self()->owner(); }

private:
    // Reading is allowed to a build's clean-up actions; adding to the build is not.
    enum class Use { read, depend };
    std::shared_ptr<ElementBase> self(Use use = Use::read) const
    {
        auto element = element_.lock();
        if (!element || element->disposed() || (generation_ && *generation_ != element->generation()) ||
            (use == Use::depend && element->closing()))
            throw StaleRefError();
        return element;
    }

    static const char *nameOf(const ElementBase &element)
    {
        return element.options().name ? element.options().name : "a holder";
    }

    std::weak_ptr<ElementBase> element_;
    std::optional<std::uint64_t> generation_;
};

} // namespace zuno
