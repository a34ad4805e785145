/*
 * Counts a preset down on a driver's clock and reports whole seconds, then the end, through
 * handlers. Time left is derived from the clock reading taken at start, with at most one wake-up
 * pending. Each wake-up settles the state and arms the next one before it calls a handler. Once
 * ended, start does nothing until a reset.
 */
#include "timer/countdown_timer.h"

#include "timer/system_timer_driver.h"

#include <algorithm>
#include <utility>

namespace zuno {

using std::chrono::nanoseconds;
using std::chrono::seconds;

namespace {

// Whole seconds strictly below the time left, so the first wake-up of an (n + 1) s run shows n.
int secondsFor(nanoseconds left)
{
    if (left <= nanoseconds::zero())
        return 0;
    // With 3 s left this gives 2, and with 2.5 s also 2; the nanosecond taken off is what drops an
    // exact 3 to 2.
    return static_cast<int>((left - nanoseconds(1)) / seconds(1));
}

} // namespace

CountdownTimer::CountdownTimer(std::chrono::milliseconds preset)
    : CountdownTimer(preset, std::make_shared<SystemTimerDriver>())
{}

CountdownTimer::CountdownTimer(std::chrono::milliseconds preset, std::shared_ptr<TimerDriver> driver)
    : driver_(std::move(driver)), preset_(std::max(preset, std::chrono::milliseconds::zero())), left_(preset_)
{}

CountdownTimer::~CountdownTimer()
{
    disarm();
}

void CountdownTimer::start()
{
    if (running_ || ended_)
        return;
    running_ = true;
    startedAt_ = driver_->now();
    // The first report comes from the event loop, like every later one.
    arm(nanoseconds::zero());
}

void CountdownTimer::stop()
{
    if (!running_)
        return;
    // Must precede clearing running_, since leftAt returns the old left_ for a stopped timer.
    left_ = leftAt(driver_->now());
    running_ = false;
    disarm();
}

void CountdownTimer::reset()
{
    disarm();
    running_ = false;
    ended_ = false;
    left_ = preset_;
    reported_.reset();
    // Tells a wake-up in progress that its run is over, so a seconds handler that resets
    // suppresses onEnd_.
    ++run_;
}

std::chrono::milliseconds CountdownTimer::preset() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(preset_);
}

std::int64_t CountdownTimer::remainingMs() const
{
    // Rounds up, so 0.4 ms left reads as 1 and zero means the time is up.
    return std::chrono::ceil<std::chrono::milliseconds>(leftAt(driver_->now())).count();
}

int CountdownTimer::secondsLeft() const
{
    return reported_.value_or(static_cast<int>(preset_ / seconds(1)));
}

nanoseconds CountdownTimer::leftAt(nanoseconds now) const
{
    if (!running_)
        return left_;
    return std::max(left_ - (now - startedAt_), nanoseconds::zero());
}

void CountdownTimer::arm(nanoseconds delay)
{
    disarm();
    wake_ = driver_->schedule(delay, [this] { wake(); });
}

void CountdownTimer::disarm()
{
    if (wake_ != 0)
        driver_->cancel(std::exchange(wake_, 0));
}

void CountdownTimer::wake()
{
    wake_ = 0;
    const nanoseconds left = leftAt(driver_->now());
    const int shown = secondsFor(left);
    const bool ends = left <= nanoseconds::zero();
    const std::uint64_t run = run_;
    if (ends) {
        running_ = false;
        ended_ = true;
        left_ = nanoseconds::zero();
    } else {
        // The next change, computed from the clock rather than counted, so lateness never adds up.
        arm(left - seconds(shown));
    }

    // Lets the code below notice that the seconds handler destroyed the timer, after which no
    // member may be touched.
    const std::weak_ptr<char> alive = life_;
    if (reported_ != shown) {
        reported_ = shown;
        if (onSeconds_) {
            const SecondsHandler handler = onSeconds_; // the handler may replace itself
            handler(shown);
            if (alive.expired())
                return;
        }
    }
    if (ends && run == run_ && onEnd_) {
        const EndHandler handler = onEnd_;
        handler();
    }
}

} // namespace zuno
