/*
 * Keeps wake-ups in a map and runs them on the caller's stack inside advance(), moving a simulated
 * clock to each due time. schedule() and cancel() only edit the map, and skip() only moves the
 * clock.
 */
#include "timer/manual_timer_driver.h"

#include <algorithm>
#include <utility>

namespace zuno {

TimerDriver::Handle ManualTimerDriver::schedule(std::chrono::nanoseconds delay, Callback callback)
{
    const Handle handle = next_++;
    // A negative delay counts as zero, so nothing is due before the current time.
    pending_.emplace(handle, Pending{now_ + std::max(delay, std::chrono::nanoseconds::zero()), std::move(callback)});
    return handle;
}

void ManualTimerDriver::cancel(Handle handle)
{
    pending_.erase(handle);
}

std::optional<std::chrono::nanoseconds> ManualTimerDriver::nextDue() const
{
    std::optional<std::chrono::nanoseconds> earliest;
    for (const auto &[handle, pending] : pending_)
        if (!earliest || pending.due < *earliest)
            earliest = pending.due;
    return earliest;
}

void ManualTimerDriver::advance(std::chrono::nanoseconds by)
{
    const auto target = now_ + std::max(by, std::chrono::nanoseconds::zero());
    // The search starts over after each callback, which may have changed the map. From 0, with
    // wake-ups due at 5 and 10, advancing by 7 runs the first at 5 and stops at 7.
    for (;;) {
        auto earliest = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->second.due <= target && (earliest == pending_.end() || it->second.due < earliest->second.due))
                earliest = it;
        if (earliest == pending_.end())
            break;
        // After skip() a due time can lie in the past; the clock must not go back to it.
        now_ = std::max(now_, earliest->second.due);
        // Taken out first: the callback may schedule or cancel others.
        Callback callback = std::move(earliest->second.callback);
        pending_.erase(earliest);
        ++fired_;
        callback();
    }
    now_ = target;
}

void ManualTimerDriver::skip(std::chrono::nanoseconds by)
{
    now_ += std::max(by, std::chrono::nanoseconds::zero());
}

} // namespace zuno
