#pragma once

#include "timer/timer_driver.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zuno {

// Counts a preset down while running and reports the whole seconds left (rounded down) each time
// that number changes. It measures elapsed time on the driver's clock and wakes only when the
// number changes, so late wake-ups never add up and time in the background counts.
//
// The number reported for a time left t > 0 is the whole seconds strictly below t: a 31 000 ms
// preset reports 30 as soon as it starts, 0 during its last second, and ends 31 s after the start.
// Reports and the end arrive from the event loop, never from inside start(). Handlers may stop,
// reset, restart or destroy the timer.
class CountdownTimer
{
public:
    using SecondsHandler = std::function<void(int secondsLeft)>;
    using EndHandler = std::function<void()>;

    // On the device's clock and Qt timers.
    explicit CountdownTimer(std::chrono::milliseconds preset);
    CountdownTimer(std::chrono::milliseconds preset, std::shared_ptr<TimerDriver> driver);
    ~CountdownTimer(); // cancels what is pending; no handler runs afterwards
    CountdownTimer(const CountdownTimer &) = delete;
    CountdownTimer &operator=(const CountdownTimer &) = delete;

    void onSeconds(SecondsHandler handler) { onSeconds_ = std::move(handler); }
    // Called once per run, when the time left reaches 0; the timer is then stopped.
    void onEnd(EndHandler handler) { onEnd_ = std::move(handler); }

    // Starts or resumes. Does nothing while running or after the end (until reset()).
    void start();
    // Holds the time left where it is.
    void stop();
    // Back to the full preset, stopped, as before the first start. Reports nothing.
    void reset();

    bool isRunning() const { return running_; }
    bool hasEnded() const { return ended_; }
    std::chrono::milliseconds preset() const;
    // Time left by the clock, rounded up: 0 only once the time is out.
    std::int64_t remainingMs() const;
    // The number on display: the last one reported, or the preset's whole seconds before the first
    // report of a run.
    int secondsLeft() const;

private:
    std::chrono::nanoseconds leftAt(std::chrono::nanoseconds now) const;
    void arm(std::chrono::nanoseconds delay);
    void disarm();
    void wake();

    std::shared_ptr<TimerDriver> driver_;
    std::chrono::nanoseconds preset_;
    std::chrono::nanoseconds left_; // time left at startedAt_ while running, else now
    std::chrono::nanoseconds startedAt_{0};
    bool running_ = false;
    bool ended_ = false;
    std::optional<int> reported_;
    std::uint64_t run_ = 0; // bumped by reset(): an end due for an earlier run is dropped
    TimerDriver::Handle wake_ = 0;
    SecondsHandler onSeconds_;
    EndHandler onEnd_;
    // Expires with the timer, so a wake-up can tell that a handler destroyed it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace zuno
