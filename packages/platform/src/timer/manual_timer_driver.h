#pragma once

#include "timer/timer_driver.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>

namespace zuno {

// A driver whose time moves only when a test says so. Callbacks run from advance() or fireDue(),
// each at its due time, earliest first (in scheduling order when due together).
class ManualTimerDriver final : public TimerDriver
{
public:
    std::chrono::nanoseconds now() const override { return now_; }
    Handle schedule(std::chrono::nanoseconds delay, Callback callback) override;
    void cancel(Handle handle) override;

    // Moves the clock forward by `by`, running every callback that falls due on the way with the
    // clock set to its due time (including callbacks scheduled by those callbacks).
    void advance(std::chrono::nanoseconds by);

    // Moves the clock without running anything, as while the app is suspended; fireDue() then
    // delivers the late wake-ups.
    void skip(std::chrono::nanoseconds by);

    // Runs every callback that is due now.
    void fireDue() { advance(std::chrono::nanoseconds::zero()); }

    // How many callbacks have run so far.
    int firedCount() const { return fired_; }
    std::size_t pendingCount() const { return pending_.size(); }
    std::optional<std::chrono::nanoseconds> nextDue() const;

private:
    struct Pending
    {
        std::chrono::nanoseconds due;
        Callback callback;
    };

    std::map<Handle, Pending> pending_; // by handle, so equal due times keep scheduling order
    std::chrono::nanoseconds now_{0};
    Handle next_ = 1;
    int fired_ = 0;
};

} // namespace zuno
