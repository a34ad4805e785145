#include "timer/countdown_timer.h"
#include "timer/monotonic_clock.h"
#include "timer/system_timer_driver.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <memory>
#include <vector>

using namespace zuno;
using namespace std::chrono_literals;
using zuno::test::processEvents;
using zuno::test::waitUntil;

namespace {

TEST(SystemTimerDriver, CountsDownOnTheRealClock)
{
    CountdownTimer timer(2100ms);
    std::vector<int> reports;
    int ends = 0;
    std::chrono::nanoseconds endedAfter{};
    const auto started = monotonicNow();
    timer.onSeconds([&](int s) { reports.push_back(s); });
    timer.onEnd([&] {
        ++ends;
        endedAfter = monotonicNow() - started;
    });
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return ends > 0; }, 10s));
    processEvents();
    EXPECT_EQ(reports, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
    // Generous bounds: only that it is neither early nor wildly late.
    EXPECT_GE(endedAfter, 2000ms);
    EXPECT_LT(endedAfter, 6s);
}

TEST(SystemTimerDriver, AZeroPresetEndsOnTheNextTurnAndMayDestroyItsTimer)
{
    auto timer = std::make_unique<CountdownTimer>(0ms);
    int ends = 0;
    timer->onEnd([&] {
        ++ends;
        timer.reset(); // takes the driver and its emitting QTimer with it
    });
    timer->start();
    EXPECT_EQ(ends, 0) << "not inside start()";
    ASSERT_TRUE(waitUntil([&] { return ends > 0; }, 5s));
    processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(SystemTimerDriver, CancelledWakeUpsNeverRun)
{
    SystemTimerDriver driver;
    bool cancelledRan = false;
    bool laterRan = false;
    const auto handle = driver.schedule(20ms, [&] { cancelledRan = true; });
    driver.schedule(60ms, [&] { laterRan = true; });
    driver.cancel(handle);
    ASSERT_TRUE(waitUntil([&] { return laterRan; }, 5s));
    EXPECT_FALSE(cancelledRan);
}

TEST(SystemTimerDriver, CatchesUpOnTheClockWhenTheApplicationComesBack)
{
    // Qt's timers stop counting while the device sleeps; the driver's clock does not. Simulate a
    // sleep by moving the driver's clock alone, then announce the return to the foreground.
    std::chrono::nanoseconds slept{0};
    SystemTimerDriver driver([&] { return monotonicNow() + slept; });
    bool ran = false;
    driver.schedule(30s, [&] { ran = true; });
    processEvents();
    slept = 40s;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(waitUntil([&] { return ran; }, 5s));
}

} // namespace
