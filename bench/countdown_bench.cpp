// The count-down timer against a naive one that ticks every millisecond and reads the clock on
// each tick: wake-ups per second, CPU time and how late each count-down ends, on the real clock
// and Qt timers. A measurement, not a test.

#include "timer/countdown_timer.h"
#include "timer/monotonic_clock.h"
#include "timer/system_timer_driver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// Both players count down from this value, and the end errors are measured against it.
constexpr std::chrono::milliseconds kPreset = 2000ms;
constexpr int kRuns = 3;

// The real driver, counting the wake-ups it delivers.
class CountingDriver final : public zuno::TimerDriver
{
public:
    nanoseconds now() const override { return inner_.now(); }
    // The callback is wrapped so that the count goes up before it runs. The wrapper keeps a plain
    // `this`, so the driver must outlive what it has scheduled. Handles come from the inner driver
    // unchanged, which is why cancel() can pass them straight on.
    Handle schedule(nanoseconds delay, Callback callback) override
    {
        return inner_.schedule(delay, [this, callback = std::move(callback)] {
            ++wakeUps;
            callback();
        });
    }
    void cancel(Handle handle) override { inner_.cancel(handle); }

    int wakeUps = 0;

private:
    zuno::SystemTimerDriver inner_;
};

struct Run
{
    int wakeUps = 0;
    nanoseconds elapsed{};
    double cpuSeconds = 0;
};

struct Totals
{
    int runs = 0;
    int wakeUps = 0;
    nanoseconds elapsed{};
    double cpuSeconds = 0;
    std::vector<double> endErrorsMs; // end time minus the preset

    void add(const Run &run)
    {
        ++runs;
        wakeUps += run.wakeUps;
        elapsed += run.elapsed;
        cpuSeconds += run.cpuSeconds;
        // The sign is kept here: a run of 2003 ms adds 3 and one of 1998 ms adds -2.
        endErrorsMs.push_back(std::chrono::duration<double, std::milli>(run.elapsed - kPreset).count());
    }
    double seconds() const { return std::chrono::duration<double>(elapsed).count(); }
    // All wake-ups over all seconds, not a mean of the rates per run. The check on runs avoids
    // dividing by zero time.
    double wakeUpsPerSecond() const { return runs ? wakeUps / seconds() : 0; }
    double cpuMsPerSecond() const { return runs ? cpuSeconds * 1000 / seconds() : 0; }
    // Absolute values keep early and late ends from cancelling out: errors of 3 and -2 give 2.5,
    // not 0.5.
    double meanAbsErrorMs() const
    {
        double sum = 0;
        for (double e : endErrorsMs)
            sum += std::abs(e);
        return endErrorsMs.empty() ? 0 : sum / endErrorsMs.size();
    }
    double maxAbsErrorMs() const
    {
        double worst = 0;
        for (double e : endErrorsMs)
            worst = std::max(worst, std::abs(e));
        return worst;
    }
};

// Benchmark functions receive only the State, so the results reach printSummary through these two
// globals.
Totals timerTotals;
Totals naiveTotals;

// Processor time of the whole process, so waiting in the event loop adds next to nothing.
double cpuNow()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Run runCountdownTimer()
{
    // Shared with the timer; this reference keeps the counter readable after the loop has ended.
    auto driver = std::make_shared<CountingDriver>();
    zuno::CountdownTimer timer(kPreset, driver);
    QEventLoop loop;
    int shown = -1;
    nanoseconds endedAt{};
    timer.onSeconds([&](int s) { benchmark::DoNotOptimize(shown = s); });
    timer.onEnd([&] {
        // Read first thing in the callback, so the time the loop takes to quit is not counted as
        // end error.
        endedAt = zuno::monotonicNow();
        loop.quit();
    });
    const double cpuStart = cpuNow();
    const nanoseconds started = zuno::monotonicNow();
    timer.start();
    loop.exec();
    return {driver->wakeUps, endedAt - started, cpuNow() - cpuStart};
}

Run runNaiveTicker()
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QEventLoop loop;
    int wakeUps = 0;
    int shown = -1;
    nanoseconds endedAt{};
    // Set just before the ticker starts; the lambda sees the value through its reference.
    nanoseconds started{};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++wakeUps;
        const nanoseconds now = zuno::monotonicNow();
        const nanoseconds left = kPreset - (now - started);
        // The end falls on the first tick at or after 2000 ms, so this player can be late but not
        // early.
        if (left <= 0ns) {
            endedAt = now;
            tick.stop();
            loop.quit();
            return;
        }
        // Truncates: 1999 ms left shows 1 and 999 ms shows 0, so the number changes about twice
        // per run while the clock is read on every tick.
        const int s = static_cast<int>(left / 1s);
        if (s != shown)
            benchmark::DoNotOptimize(shown = s);
    });
    const double cpuStart = cpuNow();
    started = zuno::monotonicNow();
    tick.start();
    loop.exec();
    return {wakeUps, endedAt - started, cpuNow() - cpuStart};
}

// `mine` covers one call and feeds the counters of the report; `totals` adds up over calls for the
// summary. With UseManualTime each iteration has to report its own time, here the real length of
// the count-down.
template <Run (*run)()>
void countDown(benchmark::State &state, Totals &totals)
{
    Totals mine;
    for (auto _ : state) {
        const Run r = run();
        state.SetIterationTime(std::chrono::duration<double>(r.elapsed).count());
        mine.add(r);
        totals.add(r);
    }
    state.counters["wakeups_per_s"] = mine.wakeUpsPerSecond();
    state.counters["cpu_ms_per_s"] = mine.cpuMsPerSecond();
    state.counters["end_err_ms_mean"] = mine.meanAbsErrorMs();
    state.counters["end_err_ms_max"] = mine.maxAbsErrorMs();
}

void BM_CountdownTimer(benchmark::State &state)
{
    countDown<runCountdownTimer>(state, timerTotals);
}

void BM_NaiveMillisecondTicker(benchmark::State &state)
{
    countDown<runNaiveTicker>(state, naiveTotals);
}

// A fixed count keeps the library from choosing its own number of iterations. Three runs of 2 s
// take about 6 s per benchmark.
BENCHMARK(BM_CountdownTimer)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveMillisecondTicker)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

// Text, so that a zero baseline, such as CPU time too small for the clock, prints as n/a. For
// example, 2 against 1000 gives 0.002.
std::string ratio(double a, double b)
{
    if (b <= 0)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", a / b);
    return text;
}

void printSummary()
{
    // A benchmark filter on the command line may leave one side out, and then there is nothing to
    // compare.
    if (!timerTotals.runs || !naiveTotals.runs)
        return;
    std::printf("\nCount-down of %lld ms, %d runs each; baseline: a 1 ms precise QTimer reading the clock per tick\n",
                static_cast<long long>(kPreset.count()), timerTotals.runs);
    std::printf("%-22s %14s %14s %18s %17s\n", "", "wake-ups/s", "CPU ms/s", "end error mean ms", "end error max ms");
    const auto row = [](const char *name, const Totals &t) {
        std::printf("%-22s %14.2f %14.3f %18.3f %17.3f\n", name, t.wakeUpsPerSecond(), t.cpuMsPerSecond(),
                    t.meanAbsErrorMs(), t.maxAbsErrorMs());
    };
    row("CountdownTimer", timerTotals);
    row("naive 1 ms ticker", naiveTotals);
    std::printf("%-22s %14s %14s %18s %17s\n", "ratio timer / naive",
                ratio(timerTotals.wakeUpsPerSecond(), naiveTotals.wakeUpsPerSecond()).c_str(),
                ratio(timerTotals.cpuMsPerSecond(), naiveTotals.cpuMsPerSecond()).c_str(),
                ratio(timerTotals.meanAbsErrorMs(), naiveTotals.meanAbsErrorMs()).c_str(),
                ratio(timerTotals.maxAbsErrorMs(), naiveTotals.maxAbsErrorMs()).c_str());
}

} // namespace

int main(int argc, char **argv)
{
    // Takes the library's own flags out of argv, so what remains can be reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Has to exist before the benchmarks run, since they use Qt timers and event loops.
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
