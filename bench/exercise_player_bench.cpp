// One whole exercise played by the exercise screens' machinery (ExercisePlayback: count-down,
// video, cue audio and the redraws it asks for), by an injected clock and by the real clock in
// the same run, beside a naive player that ticks every millisecond. It prints the player's
// wake-ups per second and how far from the nominal time the exercise ends. A measurement, not a
// test.
//
//   exercise_player_bench [seconds]     (default 60)

#include "features/exercise_audio/domain/exercise_playback.h"
#include "media/recording_audio_player.h"
#include "timer/manual_timer_driver.h"
#include "timer/monotonic_clock.h"
#include "timer/system_timer_driver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// Counts every wake-up it delivers: everything the player does happens inside one of them.
class CountingDriver final : public zuno::TimerDriver
{
public:
    explicit CountingDriver(std::shared_ptr<zuno::TimerDriver> inner) : inner_(std::move(inner)) {}
    nanoseconds now() const override { return inner_->now(); }
    Handle schedule(nanoseconds delay, Callback callback) override
    {
        return inner_->schedule(delay, [this, callback = std::move(callback)] {
            ++wakeUps;
            callback();
        });
    }
    void cancel(Handle handle) override { inner_->cancel(handle); }

    int wakeUps = 0;

private:
    std::shared_ptr<zuno::TimerDriver> inner_;
};

class NullVideo final : public zuno::ExerciseVideo
{
public:
    void play() override {}
    void pause() override {}
    void seekToStart() override {}
};

struct Result
{
    int wakeUps = 0;
    int redraws = 0;
    int audioCalls = 0;
    double seconds = 0;    // on the clock the player ran on
    double endErrorMs = 0; // end minus the nominal duration
};

Result playExercise(int seconds, std::shared_ptr<zuno::TimerDriver> clock, zuno::ManualTimerDriver *manual)
{
    auto driver = std::make_shared<CountingDriver>(clock);
    auto log = std::make_shared<zuno::RecordingAudioPlayer::Log>();
    NullVideo video;
    zuno::ExercisePlayback playback(
        zuno::ExercisePlaybackProfile::prescription(seconds),
        {QStringLiteral("http://s/name.mp3"), QStringLiteral("http://s/tips.mp3")},
        [] { return zuno::AudioSettings{}; }, std::make_unique<zuno::RecordingAudioPlayer>(log), &video, driver);
    Result result;
    bool ended = false;
    nanoseconds endedAt{};
    QEventLoop loop;
    playback.onChanged([&] {
        ++result.redraws;
        benchmark::DoNotOptimize(playback.secondsLeft());
    });
    playback.onEnd([&] {
        ended = true;
        endedAt = driver->now();
        loop.quit();
    });
    const nanoseconds started = driver->now();
    playback.initAudio();
    playback.playTimerVideo();
    if (manual) {
        // Time moves by the millisecond, as a real clock would, and wakes the player only when due.
        for (int ms = 0; ms < seconds * 1000 + 10 && !ended; ++ms)
            manual->advance(1ms);
    } else {
        loop.exec();
    }
    result.wakeUps = driver->wakeUps;
    result.audioCalls = static_cast<int>(log->calls.size());
    result.seconds = std::chrono::duration<double>(endedAt - started).count();
    result.endErrorMs =
        std::chrono::duration<double, std::milli>(endedAt - started - std::chrono::seconds(seconds)).count();
    return result;
}

// The naive player: a 1 ms precise timer reads the clock on each tick and redraws when the
// shown number changes.
Result playNaively(int seconds)
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QEventLoop loop;
    Result result;
    int shown = -1;
    nanoseconds started{};
    nanoseconds endedAt{};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++result.wakeUps;
        const nanoseconds now = zuno::monotonicNow();
        const nanoseconds left = std::chrono::seconds(seconds) - (now - started);
        if (left <= 0ns) {
            endedAt = now;
            tick.stop();
            loop.quit();
            return;
        }
        const int s = static_cast<int>(left / 1s);
        if (s != shown) {
            shown = s;
            ++result.redraws;
        }
    });
    started = zuno::monotonicNow();
    tick.start();
    loop.exec();
    result.seconds = std::chrono::duration<double>(endedAt - started).count();
    result.endErrorMs =
        std::chrono::duration<double, std::milli>(endedAt - started - std::chrono::seconds(seconds)).count();
    return result;
}

void print(const char *name, const Result &r)
{
    std::printf("%-32s %12.2f %12.2f %12d %16.3f\n", name, r.seconds > 0 ? r.wakeUps / r.seconds : 0,
                r.seconds > 0 ? r.redraws / r.seconds : 0, r.audioCalls, r.endErrorMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    auto manual = std::make_shared<zuno::ManualTimerDriver>();
    const Result injected = playExercise(seconds, manual, manual.get());
    const Result real = playExercise(seconds, std::make_shared<zuno::SystemTimerDriver>(), nullptr);
    const Result naive = playNaively(seconds);

    std::printf("\nAn exercise of %d s; baseline: a 1 ms precise QTimer reading the clock per tick\n", seconds);
    std::printf("%-32s %12s %12s %12s %16s\n", "", "wake-ups/s", "redraws/s", "audio calls", "end error ms");
    print("player, injected clock", injected);
    print("player, real clock", real);
    print("naive 1 ms ticker, real clock", naive);
    std::printf("wake-ups, real clock against the naive ticker: %.4g\n",
                naive.wakeUps > 0 ? static_cast<double>(real.wakeUps) / naive.wakeUps : 0.0);
    std::printf("(goals: at most 2 wake-ups per second outside the video's own frames; end error at most 5 ms)\n");
    return 0;
}
