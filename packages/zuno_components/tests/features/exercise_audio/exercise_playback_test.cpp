/*
 * Checks when an exercise plays its sounds, moves its video and ends, with no real sound, video or
 * waiting. The playback gets a player that writes its calls to a log, a fake video with a list of
 * its own, and a timer driver whose clock moves only when a test moves it. Most tests open and
 * start a playback, clear the calls of the opening with newCalls, advance to a moment and compare
 * what was added. A run of n seconds reports n - 1 at its start and 0 during its last second, then
 * ends at n: 60 seconds show 59 at once and 30 after 29 seconds.
 */
#include "features/exercise_audio/domain/exercise_playback.h"
#include "features/exercise_audio/provider/audio_settings.h"

#include "lifecycle/app_lifecycle.h"
#include "media/audio_session.h"
#include "media/recording_audio_player.h"
#include "timer/manual_timer_driver.h"

#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace zuno;
using namespace std::chrono_literals;

namespace {

// The first two are handed to the playback as its sources. The last two are paths the playback
// chooses itself, so they must stay equal to the ones it queues.
const QString kName = QStringLiteral("http://s/name.mp3");
const QString kTips = QStringLiteral("http://s/tips.mp3");
const QString kHalf = QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-half-way.mp3");
const QString kCount = QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-countdown.mp3");

// Keeps its calls apart from the player's log, since both write "play" and "seek 0" and a test
// must be able to tell which of them was asked.
class FakeVideo final : public ExerciseVideo
{
public:
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void seekToStart() override { calls << QStringLiteral("seek 0"); }
    QStringList calls;
};

class ExercisePlaybackTest : public ::testing::Test
{
protected:
    // The lifecycle object is shared by the whole process, so a test that stops while in the
    // background would leave that state to the next one. The body runs before the members are
    // destroyed, so the playback, if still open, hears this too.
    ~ExercisePlaybackTest() override { AppLifecycle::instance()->send(LifecycleState::resumed); }

    // Opens a playback in place of the former one. The new one is built before the assignment
    // destroys the old, so the old player's "stop" comes after the construction but before any
    // call the test makes on the new playback.
    ExercisePlayback &open(ExercisePlaybackProfile profile, std::unique_ptr<AudioPlayer> player = nullptr)
    {
        if (!player)
            player = std::make_unique<RecordingAudioPlayer>(log);
        // The settings are passed as a function that reads the fixture's field at each call, so a
        // test can change them in the middle of a run.
        playback = std::make_unique<ExercisePlayback>(
            profile, ExerciseAudioSources{kName, kTips}, [this] { return settings; }, std::move(player), &video,
            driver);
        playback->onEnd([this] { ++ends; });
        return *playback;
    }
    // The prescription player's opening, once its video is ready.
    ExercisePlayback &start(qint64 seconds)
    {
        auto &p = open(ExercisePlaybackProfile::prescription(seconds));
        p.initAudio();
        p.playTimerVideo();
        // The first report is due at once but only runs when the driver fires. Without this line
        // the time left would still read 60, not 59.
        driver->fireDue();
        return p;
    }
    // What the player was asked since the last look.
    QStringList newCalls()
    {
        // Returns each call once and moves the mark behind it. A test that swaps in a new log and
        // uses this again must set `seen` back to 0, or the first calls of the new log are
        // skipped.
        const QStringList calls = log->calls.mid(seen);
        seen = log->calls.size();
        return calls;
    }
    // Takes a time since the start of the run, not a step: from 10 s, `advanceTo(29s)` moves the
    // clock by 19 s. A second run in the same test has to set `startedAt` first.
    void advanceTo(std::chrono::milliseconds elapsed) { driver->advance(elapsed - (driver->now() - startedAt)); }

    std::shared_ptr<ManualTimerDriver> driver = std::make_shared<ManualTimerDriver>();
    std::chrono::nanoseconds startedAt{0};
    std::shared_ptr<RecordingAudioPlayer::Log> log = std::make_shared<RecordingAudioPlayer::Log>();
    qsizetype seen = 0;
    AudioSettings settings;
    FakeVideo video;
    int ends = 0;
    // Declared last and so destroyed first, while the video, the settings and the end counter it
    // refers to still exist.
    std::unique_ptr<ExercisePlayback> playback;
};

TEST_F(ExercisePlaybackTest, SixtySecondsPlayNameAndTipsThenHalfWayAtThirtyAndCountDownAtThree)
{
    auto &p = start(60);
    EXPECT_TRUE(AudioSession::instance().configured());
    EXPECT_EQ(AudioSession::instance().configuration(), AudioSessionConfiguration::speech());
    // The log shows the order that matters: the playlist is cleared and filled before it is
    // played.
    EXPECT_EQ(newCalls(), (QStringList{"attach", "clear", "append " + kName, "append " + kTips, "play"}));
    EXPECT_EQ(video.calls, QStringList{"play"});
    EXPECT_EQ(p.secondsLeft(), 59);

    advanceTo(28'999ms);
    EXPECT_EQ(p.secondsLeft(), 31);
    EXPECT_TRUE(newCalls().isEmpty());
    advanceTo(29s); // 0:30 on display
    EXPECT_EQ(p.secondsLeft(), 30);
    // The name and tips hold indexes 0 and 1, so the half-way sound lands at 2 and the count-down
    // sound later at 3. The seek goes to the item just appended.
    EXPECT_EQ(newCalls(), (QStringList{"append " + kHalf, "seek 2", "play"}));

    advanceTo(56s); // 0:03
    EXPECT_EQ(p.secondsLeft(), 3);
    EXPECT_EQ(newCalls(), (QStringList{"append " + kCount, "seek 3", "play"}));
    EXPECT_EQ(log->items, (QStringList{kName, kTips, kHalf, kCount}));

    // The display has shown 0 since second 59, yet the exercise ends only when that last second is
    // over.
    advanceTo(59'999ms);
    EXPECT_EQ(ends, 0);
    advanceTo(60s);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(p.hasEnded());
    EXPECT_TRUE(newCalls().isEmpty()) << "the end touches no sound";
}

// Half of 6 and half of 7, rounded down, are both 3, the second of the count-down sound. Both are
// then due in one report, half-way first. For 7 seconds, 3 is shown after 7 - 4 = 3 seconds.
TEST_F(ExercisePlaybackTest, ShortExercisesQueueBothSoundsAtThree)
{
    for (qint64 seconds : {6, 7}) {
        // A new log before the new playback: the old player keeps its own pointer, so its closing
        // "stop" goes to the old log and stays out of this round.
        log = std::make_shared<RecordingAudioPlayer::Log>();
        seen = 0;
        startedAt = driver->now();
        start(seconds);
        newCalls();
        advanceTo(std::chrono::seconds(seconds - 4) + 1ms); // 0:03
        EXPECT_EQ(newCalls(), (QStringList{"append " + kHalf, "seek 2", "play", "append " + kCount, "seek 3", "play"}))
            << seconds << " s";
        advanceTo(std::chrono::seconds(seconds));
        EXPECT_TRUE(newCalls().isEmpty()) << seconds << " s: once";
    }
}

TEST_F(ExercisePlaybackTest, WithTimingCuesOffPlayIsStillCalled)
{
    settings.timingCues = false;
    start(60);
    newCalls();
    advanceTo(29s);
    // The cue is still reached and still asks for play, but appends and seeks nothing, so the name
    // and tips stay the only items.
    EXPECT_EQ(newCalls(), QStringList{"play"});
    advanceTo(57s);
    EXPECT_EQ(newCalls(), QStringList{"play"});
    EXPECT_EQ(log->items, (QStringList{kName, kTips}));
}

// A wake-up that comes late (a busy thread, a suspended device) reaches a second below the cue.
TEST_F(ExercisePlaybackTest, ACuePassedByALateWakeUpStillPlaysOnce)
{
    start(60);
    newCalls();
    advanceTo(10s);
    // Unlike `advance`, this moves the clock without running timers. 58 seconds have then passed,
    // which leaves 1 on display, and the single wake-up has to make up for both 30 and 3, in that
    // order.
    driver->skip(48s); // nothing ran from 0:49 to 0:01
    driver->fireDue();
    EXPECT_EQ(playback->secondsLeft(), 1);
    EXPECT_EQ(newCalls(), (QStringList{"append " + kHalf, "seek 2", "play", "append " + kCount, "seek 3", "play"}));
    advanceTo(60s);
    EXPECT_TRUE(newCalls().isEmpty());
    EXPECT_EQ(ends, 1);
}

// A cue plays only if its second is reported. A run of 4 reports 3, 2, 1, 0 with half-way at 2, so
// the count-down sound comes first. A run of 3 starts its reports at 2 and never reaches the
// count-down's second.
TEST_F(ExercisePlaybackTest, SecondsTheRunNeverShowsAreNotDue)
{
    struct Case
    {
        qint64 seconds;
        QStringList sounds; // appended after the name and tips
    };
    const std::vector<Case> cases = {
        {0, {}},              // ends at once; nothing is due
        {1, {kHalf}},         // half-way at 0
        {2, {kHalf}},         // half-way at 1; 3 is never shown
        {3, {kHalf}},         // 3 is the preset: not shown as a report
        {4, {kCount, kHalf}}, // 3 comes before the half-way second 2
    };
    for (const auto &c : cases) {
        log = std::make_shared<RecordingAudioPlayer::Log>();
        startedAt = driver->now();
        start(c.seconds);
        advanceTo(std::chrono::seconds(c.seconds) + 1ms);
        // Skips the name and tips at indexes 0 and 1, leaving the timing sounds in the order they
        // were queued.
        EXPECT_EQ(log->items.mid(2), c.sounds) << c.seconds << " s";
    }
}

TEST_F(ExercisePlaybackTest, RestartAfterHalfWayRebuildsNameAndTips)
{
    auto &p = start(60);
    advanceTo(40s);
    ASSERT_EQ(log->items, (QStringList{kName, kTips, kHalf}));
    newCalls();
    video.calls.clear();

    p.restartExercise();
    // The playlist is emptied, not just rewound. If the old half-way sound stayed at index 2, it
    // would follow the tips at once and the next one would land at 3.
    EXPECT_EQ(newCalls(), (QStringList{"stop", "seek 0", "clear", "append " + kName, "append " + kTips, "play"}));
    EXPECT_EQ(log->items, (QStringList{kName, kTips}));
    EXPECT_EQ(video.calls, (QStringList{"seek 0", "play"}));
    // The full 60, because the first report of the new run has not fired yet.
    EXPECT_EQ(p.secondsLeft(), 60);
    EXPECT_TRUE(p.isRunning());

    // The clock stands at 40 s, so the times of the second run are counted from here.
    startedAt = driver->now();
    advanceTo(29s);
    EXPECT_EQ(newCalls(), (QStringList{"append " + kHalf, "seek 2", "play"})) << "due again in the new run";
}

TEST_F(ExercisePlaybackTest, PauseHoldsTheTimeAndPlayResumes)
{
    auto &p = start(60);
    advanceTo(10s);
    newCalls();
    p.stopTimerVideo();
    EXPECT_EQ(newCalls(), QStringList{"stop"});
    EXPECT_EQ(video.calls.last(), "pause");
    EXPECT_FALSE(p.isRunning());
    // The clock moves on but the count-down does not: the display stays at 49. Ten seconds were
    // used before the pause, so the end comes 50 seconds after play.
    driver->advance(100s);
    EXPECT_EQ(p.secondsLeft(), 49);

    p.playTimerVideo();
    EXPECT_EQ(newCalls(), QStringList{"play"}) << "the playlist and its place stay";
    EXPECT_EQ(video.calls.last(), "play");
    driver->advance(50s);
    EXPECT_EQ(ends, 1);
}

TEST_F(ExercisePlaybackTest, ConfirmingTheSheetRebuildsAndPlaysFromTheName)
{
    settings.formTips = false;
    auto &p = start(60);
    EXPECT_EQ(log->items, QStringList{kName});
    advanceTo(5s);
    newCalls();

    // Opening the sheet pauses the exercise, and closing it rebuilds the playlist from the
    // settings as they are then, which brings in the tips. Unlike a restart, there is no seek of
    // the video and no new count-down.
    p.settingsOpening();
    EXPECT_EQ(newCalls(), QStringList{"stop"});
    EXPECT_FALSE(p.isRunning());
    settings.formTips = true;
    p.settingsClosed();
    EXPECT_EQ(newCalls(), (QStringList{"clear", "append " + kName, "append " + kTips, "play"}));
    EXPECT_TRUE(p.isRunning());
    EXPECT_EQ(p.secondsLeft(), 54) << "the count-down goes on where it stopped";
}

TEST_F(ExercisePlaybackTest, WhileTheCuesShowTheSheetLeavesTheExerciseAlone)
{
    auto &p = start(60);
    p.toggleCues(); // the count-down stops; the video and audio go on
    ASSERT_TRUE(p.showCues());
    ASSERT_FALSE(p.isRunning());
    newCalls();
    video.calls.clear();
    // The count-down was already stopped when the sheet opened, so closing it must not start it.
    // The sheet only resumes what it paused itself.
    p.settingsOpening();
    p.settingsClosed();
    EXPECT_TRUE(newCalls().isEmpty());
    EXPECT_TRUE(video.calls.isEmpty());
    EXPECT_FALSE(p.isRunning());
}

// The toggle flips the count-down's state rather than tying it to the cues. From a paused
// exercise, showing the cues starts it and hiding them stops it again, the reverse of what happens
// from a running one.
TEST_F(ExercisePlaybackTest, TheCueToggleMovesOnlyTheCountDown)
{
    auto &p = start(60);
    p.stopTimerVideo();
    newCalls();
    video.calls.clear();

    p.toggleCues();
    EXPECT_TRUE(p.isRunning());
    EXPECT_TRUE(p.showCues());
    p.toggleCues();
    EXPECT_FALSE(p.isRunning());
    EXPECT_FALSE(p.showCues());
    EXPECT_TRUE(newCalls().isEmpty());
    EXPECT_TRUE(video.calls.isEmpty()) << "the video stays paused";
}

TEST_F(ExercisePlaybackTest, TheBackgroundStopsTheAudioAndNothingResumesIt)
{
    auto &p = start(60);
    advanceTo(10s);
    newCalls();
    video.calls.clear();

    AppLifecycle::instance()->send(LifecycleState::paused);
    EXPECT_EQ(newCalls(), QStringList{"stop"});
    // 10 + 5 seconds have passed, so the display reads 60 - 1 - 15 = 44 on return. Only the sound
    // was stopped, not the count-down.
    driver->advance(5s); // the time away counts
    AppLifecycle::instance()->send(LifecycleState::resumed);
    EXPECT_TRUE(newCalls().isEmpty()) << "nothing resumes on return";
    EXPECT_TRUE(video.calls.isEmpty()) << "the video follows its own options";
    EXPECT_TRUE(p.isRunning());
    EXPECT_EQ(p.secondsLeft(), 44);

    advanceTo(29s);
    EXPECT_EQ(newCalls(), (QStringList{"append " + kHalf, "seek 2", "play"})) << "the next timing sound plays";
}

// When the attach fails, the prescription profile goes on to clear and fill its playlist, while
// the workout profile stops there. Nothing is played in either case, because only initAudio is
// called.
TEST_F(ExercisePlaybackTest, AFailedAttachFillsThePrescriptionPlaylistOnly)
{
    log->failAttach = true;
    auto &prescription = open(ExercisePlaybackProfile::prescription(60));
    prescription.initAudio();
    EXPECT_EQ(newCalls(), (QStringList{"attach", "clear", "append " + kName, "append " + kTips}));

    auto &workout = open(ExercisePlaybackProfile::workout(30));
    workout.initAudio();
    EXPECT_EQ(newCalls(), (QStringList{"stop", "attach"})) << "the first screen's player stopped as it went";
}

TEST_F(ExercisePlaybackTest, AWorkoutExerciseCountsItsDurationPlusOne)
{
    EXPECT_EQ(ExercisePlaybackProfile::workout(30), (ExercisePlaybackProfile{31s, 15, false}));
    EXPECT_EQ(ExercisePlaybackProfile::prescription(60), (ExercisePlaybackProfile{60s, 30, true}));
    // A negative duration is raised to 0, so such an exercise ends at once instead of counting
    // from below zero.
    EXPECT_EQ(ExercisePlaybackProfile::prescription(-5), (ExercisePlaybackProfile{0s, 0, true}));

    auto &p = open(ExercisePlaybackProfile::workout(30));
    // The reverse of the order in `start`, where the audio is set up first. The name and tips must
    // still come before the timing sounds. With 31 seconds the first report is 30, the exercise's
    // own duration.
    p.playTimerVideo(); // at once, before the video is ready
    p.initAudio();
    driver->fireDue();
    EXPECT_EQ(p.secondsLeft(), 30);
    advanceTo(15s); // 0:15
    EXPECT_EQ(log->items, (QStringList{kName, kTips, kHalf}));
    advanceTo(27s); // 0:03
    EXPECT_EQ(log->items, (QStringList{kName, kTips, kHalf, kCount}));
    advanceTo(30'999ms);
    EXPECT_EQ(ends, 0);
    advanceTo(31s);
    EXPECT_EQ(ends, 1);
}

// A player whose playlist operations wait until the test lets them finish.
class SlowAudioPlayer final : public AudioPlayer
{
public:
    explicit SlowAudioPlayer(zuno::test::Gate &gate, std::shared_ptr<RecordingAudioPlayer::Log> log)
        : gate_(gate), inner_(std::move(log))
    {}
    // Attaching is not held back, so a test gets past it and stops at the first step of filling
    // the playlist.
    QCoro::Task<void> attachPlaylist() override { co_await inner_.attachPlaylist(); }
    QCoro::Task<void> clear() override
    {
        co_await gate_.wait();
        co_await inner_.clear();
    }
    QCoro::Task<void> append(AudioSource source) override
    {
        co_await gate_.wait();
        co_await inner_.append(source);
    }
    void play() override { inner_.play(); }
    void stop() override { inner_.stop(); }
    QCoro::Task<void> seekToItem(int index) override { co_await inner_.seekToItem(index); }
    int itemCount() const override { return inner_.itemCount(); }
    int currentIndex() const override { return inner_.currentIndex(); }
    bool playing() const override { return inner_.playing(); }

private:
    // Only borrowed: the gate has to outlive the player and any wait still inside it. The test
    // below declares it locally and closes the playback before it goes out of scope.
    zuno::test::Gate &gate_;
    RecordingAudioPlayer inner_;
};

TEST_F(ExercisePlaybackTest, ClosingWhileThePlaylistFillsTouchesNothingAfterwards)
{
    zuno::test::Gate gate;
    auto &p = open(ExercisePlaybackProfile::prescription(60), std::make_unique<SlowAudioPlayer>(gate, log));
    p.initAudio();
    p.playTimerVideo();
    // One wait, not three: the playlist is filled step by step, so the clear is pending and no
    // append has begun.
    ASSERT_EQ(gate.waiting(), 1u);
    playback.reset(); // the screen closes mid-wait
    EXPECT_FALSE(log->disposed) << "the wait in flight still holds the player";
    // Opening the gate resumes the waiting clear before this call returns, so the next line can
    // check that the player is gone. The clear then reaches the log, but neither append follows
    // it.
    gate.open();
    EXPECT_TRUE(log->disposed);
    EXPECT_EQ(log->calls, (QStringList{"attach", "play", "stop", "clear"}))
        << "nothing after the close but the wait's own step";
    // A full run's time after the close: the count-down must have gone with the playback, or the
    // end callback would still fire.
    driver->advance(60s);
    EXPECT_EQ(ends, 0);
}

// The setters take no value and flip their switch, so calling setFormTips twice brings the tips
// back. The three values in the braces follow the order in the text: name, timing cues, tips.
TEST(AudioSettingsTest, SettersInvertOneSwitchAndTheTwoHoldersAreIndependent)
{
    Container container;
    EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider), AudioSettings{});
    EXPECT_EQ(rec::textOf(AudioSettings{}),
              QStringLiteral("AudioSettings(audioName: true, timingCues: true, formTips: true)"));

    auto workout = container.read(audioSettingsControllerProvider.notifier());
    workout->setTimingCues();
    EXPECT_EQ(container.read(audioSettingsControllerProvider), (AudioSettings{true, false, true}));
    EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider), AudioSettings{}) << "independent";

    auto prescription = container.read(prescriptionAudioSettingsControllerProvider.notifier());
    prescription->setAudioName();
    prescription->setFormTips();
    EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider), (AudioSettings{false, true, false}));
    prescription->setFormTips();
    EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider), (AudioSettings{false, true, true}));
    EXPECT_EQ(container.read(audioSettingsControllerProvider), (AudioSettings{true, false, true}));
}

} // namespace
