/*
 * Suspends a coroutine until a timer fires or the given ref is disposed, whichever comes first.
 * waitFor builds a DriverWait, which shares one WaitState between the dispose callback and the
 * timer callback. The first of them to call finish settles the result and resumes the coroutine;
 * the second finds it settled and returns.
 */
#include "features/workout/provider/workout_clock.h"

#include <coroutine>

namespace zuno::workout {

namespace {

struct WaitState
{
    std::coroutine_handle<> waiter;
    bool finished = false;
    bool cancelled = false;
    // Weak, because the callback given to the driver holds this state: a strong pointer back would
    // form a cycle.
    std::weak_ptr<TimerDriver> driver;
    TimerDriver::Handle handle = 0;

    void finish(bool cancel)
    {
        if (finished)
            return;
        // Set before resuming, since await_resume reads both flags and a later call must find the
        // wait settled.
        finished = true;
        cancelled = cancel;
        if (cancel)
            if (auto d = driver.lock())
                d->cancel(handle);
        waiter.resume();
    }
};

struct DriverWait
{
    Ref ref;
    std::shared_ptr<TimerDriver> driver;
    std::chrono::milliseconds delay;
    std::shared_ptr<WaitState> state = std::make_shared<WaitState>();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiter)
    {
        if (!ref.mounted())
            return false; // await_resume raises
        state->waiter = waiter;
        state->driver = driver;
        ref.onDispose([s = state]() { s->finish(true); });
        state->handle = driver->schedule(delay, [s = state]() { s->finish(false); });
        return true;
    }
    void await_resume() const
    {
        if (state->cancelled || !state->finished)
            throw StaleRefError();
    }
};

} // namespace

QCoro::Task<void> waitFor(Ref ref, std::chrono::milliseconds delay)
{
    // A named awaiter: GCC 12 may destroy a temporary one twice.
    DriverWait wait{ref, ref.read(workoutClockProvider), delay};
    co_await wait;
}

} // namespace zuno::workout
