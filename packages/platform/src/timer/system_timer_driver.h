#pragma once

#include "timer/timer_driver.h"

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

class QObject;
class QTimer;

namespace zuno {

// The real driver: monotonicNow() as the clock and one single-shot precise QTimer per wake-up.
//
// Qt's timers run on a clock that stops while the device sleeps, so after a suspend a wake-up would
// come late by the time slept. Each change of the application's state (for instance back to the
// foreground) re-arms the pending wake-ups from the clock, so a count-down catches up at once.
class SystemTimerDriver final : public TimerDriver
{
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    // `clock` is for tests that need to simulate a suspend; the module uses the default.
    explicit SystemTimerDriver(Clock clock = {});
    ~SystemTimerDriver() override;
    SystemTimerDriver(const SystemTimerDriver &) = delete;
    SystemTimerDriver &operator=(const SystemTimerDriver &) = delete;

    std::chrono::nanoseconds now() const override;
    Handle schedule(std::chrono::nanoseconds delay, Callback callback) override;
    void cancel(Handle handle) override;

    // Re-arms every pending wake-up for its due time by the clock.
    void resync();

private:
    struct Pending
    {
        std::chrono::nanoseconds due;
        std::unique_ptr<QTimer> timer;
        Callback callback;
    };

    void fire(Handle handle);
    void arm(QTimer &timer, std::chrono::nanoseconds due);

    Clock clock_;
    std::unordered_map<Handle, Pending> pending_;
    Handle next_ = 1;
    std::unique_ptr<QObject> stateWatcher_;
};

} // namespace zuno
