#include "timer/monotonic_clock.h"

#if defined(__linux__)
#include <time.h>
#endif

namespace zuno {

namespace {

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

#if defined(__linux__) && defined(CLOCK_BOOTTIME)
// CLOCK_MONOTONIC (and so the steady clock) stops during suspend; a count-down must not.
bool readBootTime(std::chrono::nanoseconds &out)
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return false;
    out = std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    return true;
}
#endif

} // namespace

std::chrono::nanoseconds monotonicNow()
{
#if defined(__linux__) && defined(CLOCK_BOOTTIME)
    // Decided once, so the origin never changes under a running count-down.
    static const bool bootTime = [] {
        std::chrono::nanoseconds probe{};
        return readBootTime(probe);
    }();
    std::chrono::nanoseconds now{};
    if (bootTime && readBootTime(now))
        return now;
#endif
    return steadyNow();
}

} // namespace zuno
