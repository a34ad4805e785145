#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zuno {

// The clock and the wake-ups a count-down runs on. The real one reads the device's monotonic clock
// and arms Qt timers; tests use ManualTimerDriver and move time by hand.
class TimerDriver
{
public:
    using Handle = std::uint64_t; // 0 is never a valid handle
    using Callback = std::function<void()>;

    virtual ~TimerDriver() = default;

    // Time since a fixed origin; never goes back and keeps counting while the app is in the background.
    virtual std::chrono::nanoseconds now() const = 0;

    // Calls `callback` once, no earlier than `delay` from now, from the event loop (never from inside
    // schedule() itself).
    virtual Handle schedule(std::chrono::nanoseconds delay, Callback callback) = 0;

    // Drops a pending callback; a handle that already fired or was cancelled is ignored.
    virtual void cancel(Handle handle) = 0;
};

} // namespace zuno
