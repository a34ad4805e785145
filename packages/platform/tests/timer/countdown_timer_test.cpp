/*
 * Runs a count-down timer on a clock that moves only when a test moves it, so reports and ends can
 * be checked to the millisecond. The Fixture connects the timer to the driver and records each
 * callback with the driver's time. start() only arranges a wake-up, and callbacks come when the
 * driver fires. advance() moves time and fires what falls due, skip() moves time without firing,
 * and fireDue() fires what is due now. Handlers may stop, reset, replace or destroy the timer they
 * are called from.
 */
#include "timer/countdown_timer.h"
#include "timer/manual_timer_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace zuno;
using namespace std::chrono_literals;

namespace {

struct Report
{
    std::int64_t atMs;
    int seconds;
    bool operator==(const Report &) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages: {500, 0}
// prints as "0@500ms".
void PrintTo(const Report &report, std::ostream *out)
{
    *out << report.seconds << "@" << report.atMs << "ms";
}

// Truncates towards zero, so a part of a millisecond is dropped.
std::int64_t msOf(std::chrono::nanoseconds t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
}

// A count-down on the manual driver that records what it reports and when.
struct Fixture
{
    // The driver is shared, so it can still be asked about pending wake-ups after a test has
    // destroyed the timer. Both callbacks capture `this`, so a Fixture must stay where it was
    // constructed.
    explicit Fixture(std::chrono::milliseconds preset)
        : driver(std::make_shared<ManualTimerDriver>()), timer(std::make_unique<CountdownTimer>(preset, driver))
    {
        timer->onSeconds([this](int s) { reports.push_back({msOf(driver->now()), s}); });
        timer->onEnd([this] { ends.push_back(msOf(driver->now())); });
    }

    // Declared before `timer`, because members are initialised in this order and the timer's
    // constructor is given the driver.
    std::shared_ptr<ManualTimerDriver> driver;
    std::unique_ptr<CountdownTimer> timer;
    std::vector<Report> reports;
    std::vector<std::int64_t> ends;
};

// n, n - 1, ..., 0, one a second from `fromMs`.
std::vector<Report> everySecond(std::int64_t fromMs, int n)
{
    std::vector<Report> out;
    for (int k = 0; k <= n; ++k)
        out.push_back({fromMs + k * 1000, n - k});
    return out;
}

struct PresetCase
{
    std::int64_t presetMs;
    int shownBeforeStart;
    std::vector<Report> reports;
    std::int64_t endMs;
    int wakeUps; // the start, one per change of the number, the end
};

class CountdownPresets : public testing::TestWithParam<PresetCase>
{};

TEST_P(CountdownPresets, ReportsEachSecondAndEndsOnTime)
{
    const PresetCase &c = GetParam();
    Fixture f(std::chrono::milliseconds(c.presetMs));
    EXPECT_EQ(f.timer->secondsLeft(), c.shownBeforeStart);
    EXPECT_EQ(f.timer->remainingMs(), c.presetMs);

    f.timer->start();
    EXPECT_TRUE(f.timer->isRunning());
    EXPECT_TRUE(f.reports.empty()) << "nothing is reported from inside start()";
    EXPECT_TRUE(f.ends.empty());

    // Goes 10 s past the end, so a surplus report or a second end would show up in the lists.
    f.driver->advance(std::chrono::milliseconds(c.presetMs) + 10s);
    EXPECT_EQ(f.reports, c.reports);
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{c.endMs});
    EXPECT_EQ(f.driver->firedCount(), c.wakeUps);
    EXPECT_EQ(f.driver->pendingCount(), 0u);
    EXPECT_FALSE(f.timer->isRunning());
    EXPECT_TRUE(f.timer->hasEnded());
    EXPECT_EQ(f.timer->remainingMs(), 0);
    EXPECT_EQ(f.timer->secondsLeft(), 0);
}

// A running timer reports the whole seconds that remain after the current one has begun: 31000 ms
// shows 31 before the start and 30 at time 0. With 1500 ms it reports 1 at once and 0 at 500 ms,
// when exactly 1000 ms remain. Wake-ups for 5000 ms are five reports and the end, 6 in all. For 0
// ms the report and the end share a single one.
INSTANTIATE_TEST_SUITE_P(Table, CountdownPresets,
                         testing::Values(PresetCase{31000, 31, everySecond(0, 30), 31000, 32},
                                         PresetCase{5000, 5, everySecond(0, 4), 5000, 6},
                                         PresetCase{6000, 6, everySecond(0, 5), 6000, 7},
                                         PresetCase{1500, 1, {{0, 1}, {500, 0}}, 1500, 3},
                                         PresetCase{999, 0, {{0, 0}}, 999, 2}, PresetCase{0, 0, {{0, 0}}, 0, 1}));

TEST(CountdownTimer, StopHoldsTheTimeLeftAndStartResumesWithoutRepeatingAReport)
{
    Fixture f(6000ms);
    f.timer->start();
    f.driver->advance(2500ms);
    f.timer->stop();
    EXPECT_FALSE(f.timer->isRunning());
    EXPECT_EQ(f.timer->remainingMs(), 3500);
    EXPECT_EQ(f.driver->pendingCount(), 0u) << "a stopped timer does not wake";

    f.driver->advance(10s);
    EXPECT_EQ(f.timer->remainingMs(), 3500);
    EXPECT_EQ(f.timer->secondsLeft(), 3);

    // With 3500 ms left, the next change is 500 ms away, at 13000 ms, and the end comes at 12500 +
    // 3500 = 16000 ms.
    f.timer->start(); // at 12.5 s; 3 is already on display, so it is not reported again
    f.timer->start(); // a second start changes nothing
    f.driver->advance(20s);
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 5}, {1000, 4}, {2000, 3}, {13000, 2}, {14000, 1}, {15000, 0}}));
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{16000});
}

TEST(CountdownTimer, ResetGoesBackToTheFullPresetStoppedAndTheNextRunReportsAfresh)
{
    Fixture f(3000ms);
    f.timer->start();
    f.driver->advance(1500ms);
    // Unlike stop(), this also forgets what was last reported, so the run that starts at 2000 ms
    // reports 2 again and ends 3000 ms later.
    f.timer->reset();
    EXPECT_FALSE(f.timer->isRunning());
    EXPECT_EQ(f.timer->remainingMs(), 3000);
    EXPECT_EQ(f.timer->secondsLeft(), 3);
    EXPECT_EQ(f.driver->pendingCount(), 0u);

    f.driver->advance(500ms);
    f.timer->start(); // at 2 s
    f.driver->advance(10s);
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 2}, {1000, 1}, {2000, 2}, {3000, 1}, {4000, 0}}));
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{5000});
}

TEST(CountdownTimer, AfterTheEndOnlyResetAllowsAnotherRun)
{
    Fixture f(1000ms);
    f.timer->start();
    f.driver->advance(5s);
    f.timer->start();
    f.driver->advance(5s);
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{1000}) << "ended once, start() alone does not run it again";

    f.timer->reset();
    f.timer->start(); // at 10 s
    f.driver->advance(5s);
    EXPECT_EQ(f.ends, (std::vector<std::int64_t>{1000, 11000}));
}

TEST(CountdownTimer, TimeWithoutWakeUpsCountsAndTheReportsJump)
{
    Fixture f(31000ms);
    f.timer->start();
    // Delivers the wake-up requested by start(), so the later count contains only what the
    // suspension causes.
    f.driver->fireDue();
    const int wakeUpsAfterStart = f.driver->firedCount();

    // Suspended: the clock moves, nothing fires until the app runs again.
    f.driver->skip(20500ms);
    EXPECT_EQ(f.timer->remainingMs(), 10500);
    f.driver->fireDue();
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 30}, {20500, 10}}));
    EXPECT_EQ(f.driver->firedCount(), wakeUpsAfterStart + 1) << "one late wake-up, not one per missed second";

    // 10500 ms were left at the late wake-up, so the next change is due after 500 ms. The timer
    // goes back to the original second boundaries and does not count whole seconds from the late
    // wake-up.
    f.driver->advance(500ms);
    EXPECT_EQ(f.reports.back(), (Report{21000, 9}));

    // The run should have ended at 31000 ms, but the end is reported when the timer wakes, at
    // 81000 ms, together with the final 0.
    f.driver->skip(60s);
    f.driver->fireDue();
    f.driver->advance(10s);
    EXPECT_EQ(f.reports.back(), (Report{81000, 0}));
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{81000});
    EXPECT_EQ(f.driver->pendingCount(), 0u);
}

TEST(CountdownTimer, AReportHandlerCanStopTheTimer)
{
    Fixture f(6000ms);
    f.timer->onSeconds([&](int s) {
        f.reports.push_back({msOf(f.driver->now()), s});
        if (s == 3)
            f.timer->stop();
    });
    f.timer->start();
    f.driver->advance(10s);
    EXPECT_EQ(f.reports.back(), (Report{2000, 3}));
    EXPECT_EQ(f.timer->remainingMs(), 4000);
    EXPECT_TRUE(f.ends.empty());
    EXPECT_EQ(f.driver->pendingCount(), 0u);

    // 4000 ms remain, so the end falls at 14000 ms. If 3 were reported again on resuming, the
    // handler would stop the timer once more and the end would not come.
    f.timer->start(); // at 10 s
    f.driver->advance(10s);
    EXPECT_EQ(f.reports.back(), (Report{13000, 0}));
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{14000});
}

TEST(CountdownTimer, HandlersCanDestroyTheTimer)
{
    enum class Where { ReportOnTime, LastReportWithTheEnd, EndHandler };
    for (const Where where : {Where::ReportOnTime, Where::LastReportWithTheEnd, Where::EndHandler}) {
        SCOPED_TRACE(static_cast<int>(where));
        Fixture f(5000ms);
        f.timer->onSeconds([&](int s) {
            f.reports.push_back({msOf(f.driver->now()), s});
            // f.timer.reset() destroys the timer, while f.timer->reset() elsewhere only rewinds
            // it. After this call the handler uses nothing of the timer, and the timer must not
            // touch its own members once the callback returns. In the late case that means the end
            // handler is not called either.
            if ((where == Where::ReportOnTime && s == 3) || (where == Where::LastReportWithTheEnd && s == 0))
                f.timer.reset();
        });
        f.timer->onEnd([&] {
            f.ends.push_back(msOf(f.driver->now()));
            if (where == Where::EndHandler)
                f.timer.reset();
        });
        f.timer->start();
        f.driver->fireDue();
        if (where == Where::LastReportWithTheEnd)
            f.driver->skip(10s); // one late wake-up reports 0 and is the end
        f.driver->advance(10s);
        EXPECT_EQ(f.timer, nullptr);
        EXPECT_EQ(f.reports.back().seconds, where == Where::ReportOnTime ? 3 : 0);
        EXPECT_EQ(f.ends.size(), where == Where::EndHandler ? 1u : 0u);
        EXPECT_EQ(f.driver->pendingCount(), 0u);
    }
}

TEST(CountdownTimer, DestroyingCancelsThePendingWakeUp)
{
    Fixture f(5000ms);
    f.timer->start();
    f.driver->advance(1500ms);
    // A running timer has one wake-up pending at a time, for the next change or the end, and its
    // destructor has to withdraw it.
    EXPECT_EQ(f.driver->pendingCount(), 1u);
    f.timer.reset();
    EXPECT_EQ(f.driver->pendingCount(), 0u);
    f.driver->advance(10s);
    EXPECT_EQ(f.reports.size(), 2u);
    EXPECT_TRUE(f.ends.empty());
}

TEST(CountdownTimer, TheEndHandlerCanRestartForAnotherRun)
{
    Fixture f(2000ms);
    f.timer->onEnd([&] {
        f.ends.push_back(msOf(f.driver->now()));
        // Limits the test to two runs. The second starts within the end callback at 2000 ms, so
        // its first report carries that same time.
        if (f.ends.size() < 2) {
            f.timer->reset();
            f.timer->start();
        }
    });
    f.timer->start();
    f.driver->advance(10s);
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 1}, {1000, 0}, {2000, 1}, {3000, 0}}));
    EXPECT_EQ(f.ends, (std::vector<std::int64_t>{2000, 4000}));
}

TEST(CountdownTimer, AResetInTheLastReportDropsTheEndOfThatRun)
{
    // The last report and the end fall on one wake-up when it comes late.
    Fixture f(3000ms);
    f.timer->onSeconds([&](int s) {
        f.reports.push_back({msOf(f.driver->now()), s});
        // The first 0 is the second report, so the handler restarts the timer. The next 0 is the
        // fifth and lets the run finish. The wake-up that began the restart must not go on to
        // announce the old end; the only end is at 5000 + 3000 = 8000 ms.
        if (s == 0 && f.reports.size() < 4) {
            f.timer->reset();
            f.timer->start();
        }
    });
    f.timer->start();
    f.driver->fireDue();
    f.driver->skip(5s);
    f.driver->fireDue(); // 0 is reported and the run is over at once; the handler starts a new one
    EXPECT_TRUE(f.ends.empty());
    f.driver->advance(10s);
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 2}, {5000, 0}, {5000, 2}, {6000, 1}, {7000, 0}}));
    EXPECT_EQ(f.ends, std::vector<std::int64_t>{8000});
}

TEST(CountdownTimer, AHandlerCanReplaceItself)
{
    Fixture f(3000ms);
    std::vector<int> second;
    // The capture is large enough to live on the heap, so using it after the swap would be caught.
    f.timer->onSeconds([&, label = std::string(64, 'x')](int s) {
        // Replaces the handler while it is running. The timer has to keep the running one alive
        // until it returns, because `label` is read on the next line. Its size of 64 is subtracted
        // again, so the recorded number is still `s`.
        f.timer->onSeconds([&](int t) { second.push_back(t); });
        f.reports.push_back({msOf(f.driver->now()), s + static_cast<int>(label.size()) - 64});
    });
    f.timer->start();
    f.driver->advance(5s);
    EXPECT_EQ(f.reports, (std::vector<Report>{{0, 2}}));
    EXPECT_EQ(second, (std::vector<int>{1, 0}));
}

} // namespace
