#include "state/element.h"

#include "state/container.h"

#include "errors/failure.h"
#include "util/logging.h"

#include <QtGlobal>

#include <algorithm>

namespace zuno {

ElementBase::ElementBase(Container &owner, ProviderId id, ProviderOptions options)
    : owner_(&owner), id_(std::move(id)), options_(std::move(options))
{}

ElementBase::~ElementBase() = default;

ListenerId ElementBase::addListener(ElementBase *dependent, std::function<void()> onNotify)
{
    const ListenerId id = nextListener_++;
    listeners_.emplace(id, Listener{dependent, std::move(onNotify)});
    return id;
}

void ElementBase::removeListener(ListenerId id)
{
    if (listeners_.erase(id) && listeners_.empty() && !disposed_)
        owner_->noteMaybeUnused(*this);
}

void ElementBase::addDependency(const std::shared_ptr<ElementBase> &target, ListenerId id)
{
    dependencies_.push_back({target, id});
}

bool ElementBase::dependsOn(const ElementBase &other) const
{
    // Iterative: the graph can be long, and each holder is visited once.
    std::vector<const ElementBase *> pending{this};
    std::vector<const ElementBase *> seen;
    while (!pending.empty()) {
        const ElementBase *element = pending.back();
        pending.pop_back();
        for (const auto &dependency : element->dependencies_) {
            const auto target = dependency.target.lock();
            if (!target)
                continue;
            if (target.get() == &other)
                return true;
            if (std::find(seen.begin(), seen.end(), target.get()) == seen.end()) {
                seen.push_back(target.get());
                pending.push_back(target.get());
            }
        }
    }
    return false;
}

void ElementBase::markNeedsRebuild(RebuildReason reason)
{
    if (disposed_)
        return;
    if (!dirty_) {
        dirty_ = true;
        pendingReason_ = reason;
        owner_->noteDirty(*this);
    } else if (reason == RebuildReason::reload) {
        // A changed dependency outweighs a refresh requested in the same turn.
        pendingReason_ = reason;
    }
}

void ElementBase::ensureFresh()
{
    // While the container goes, a holder read by a clean-up action shows its last state.
    if (building_ || disposed_ || closing_ || owner_->destroying())
        return;
    // Hold the dependencies while checking them: a rebuild of one may drop our link to it.
    std::vector<std::shared_ptr<ElementBase>> deps;
    deps.reserve(dependencies_.size());
    for (auto &dependency : dependencies_)
        if (auto target = dependency.target.lock())
            deps.push_back(std::move(target));
    building_ = true; // guards against cycles while walking up
    for (auto &dep : deps)
        dep->ensureFresh();
    building_ = false;
    // A dependency's rebuild may have disposed this holder (its container went in a listener).
    if (dirty_ && !disposed_)
        rebuild();
}

void ElementBase::notifyListeners()
{
    // Listeners may subscribe or unsubscribe while being told; walk a snapshot of the ids.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const auto &entry : listeners_)
        ids.push_back(entry.first);
    auto keep = shared_from_this();
    for (ListenerId id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end())
            continue;
        auto callback = it->second.onNotify; // copy: the listener may remove itself
        callback();
        if (disposed_)
            return;
    }
}

void ElementBase::rebuild()
{
    auto keep = shared_from_this();
    const RebuildReason reason = built_ ? pendingReason_ : RebuildReason::initial;
    dirty_ = false;
    if (built_)
        closeBuild();
    building_ = true;
    performBuild(reason);
    building_ = false;
    built_ = true;
}

void ElementBase::closeBuild()
{
    closing_ = true;
    runDisposers();
    closing_ = false;
    ++generation_;
    dropDependencies();
}

void ElementBase::runDisposers()
{
    auto actions = std::move(disposers_);
    disposers_.clear();
    for (auto &action : actions) {
        // One failing clean-up must not keep the others from running, nor escape into a
        // rebuild, the event loop or the container's destructor.
        try {
            action();
        } catch (...) {
            qCWarning(logState, "a clean-up action of %s failed: %s", options_.name ? options_.name : "a holder",
                      qUtf8Printable(boundedQuote(errorText(std::current_exception()))));
        }
    }
}

void ElementBase::dropDependencies()
{
    auto deps = std::move(dependencies_);
    dependencies_.clear();
    for (auto &dependency : deps)
        if (auto target = dependency.target.lock())
            target->removeListener(dependency.listener);
}

void ElementBase::dispose()
{
    if (disposed_)
        return;
    auto keep = shared_from_this();
    closeBuild();
    disposed_ = true;
    dirty_ = false;
    listeners_.clear();
}

void Subscription::close()
{
    if (id_ == 0)
        return;
    if (auto target = target_.lock())
        target->removeListener(id_);
    id_ = 0;
    target_.reset();
}

} // namespace zuno
