/*
 * Drives a count-down, an optional video and an audio playlist as one exercise. The timer's
 * reports of seconds left feed timingReport, which appends a due sound, jumps to it and starts the
 * player, while changed() tells the screen to redraw. The audio steps are coroutines that may
 * outlast this object, so those that use it after a wait hold a weak reference to life_ and their
 * own share of the player, and stop once life_ has expired.
 */
#include "features/exercise_audio/domain/exercise_playback.h"

#include "lifecycle/app_lifecycle.h"
#include "media/audio_session.h"
#include "timer/system_timer_driver.h"

#include <QObject>

#include <algorithm>

namespace zuno {

namespace {
// A day: longer presets are cut, so seconds × 1000 cannot overflow; negative ones are 0.
constexpr qint64 kLongestExerciseSeconds = 24 * 60 * 60;

std::chrono::milliseconds presetOf(qint64 seconds)
{
    return std::chrono::seconds(std::clamp<qint64>(seconds, 0, kLongestExerciseSeconds));
}

int halfOf(qint64 seconds)
{
    // Whole seconds, rounded down: 45 gives 22. The clamp also keeps the result within int.
    return static_cast<int>(std::clamp<qint64>(seconds, 0, kLongestExerciseSeconds) / 2);
}

// The second of the count-down sound.
constexpr int kCountdownSecond = 3;
} // namespace

ExercisePlaybackProfile ExercisePlaybackProfile::prescription(qint64 recommendedDurationSeconds)
{
    return {presetOf(recommendedDurationSeconds), halfOf(recommendedDurationSeconds), true};
}

ExercisePlaybackProfile ExercisePlaybackProfile::workout(qint64 durationSeconds)
{
    // For 60 seconds the preset is 61 s and the half-way second is 30, since the extra second is
    // left out of the halving.
    return {presetOf(durationSeconds) + std::chrono::seconds(1), halfOf(durationSeconds), false};
}

QUrl ExerciseAudioSources::defaultHalfwaySound()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-half-way.mp3"));
}

QUrl ExerciseAudioSources::defaultCountdownSound()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-countdown.mp3"));
}

// The player arrives as a unique pointer and becomes shared so that a waiting coroutine can keep
// it alive. The video is not owned, may be null and must outlive this object. A null driver
// selects the system timer.
ExercisePlayback::ExercisePlayback(ExercisePlaybackProfile profile, ExerciseAudioSources sources,
                                   ReadSettings readSettings, std::unique_ptr<AudioPlayer> player, ExerciseVideo *video,
                                   std::shared_ptr<TimerDriver> driver)
    : profile_(profile), sources_(std::move(sources)), readSettings_(std::move(readSettings)),
      player_(std::move(player)), video_(video),
      timer_(profile.preset, driver ? std::move(driver) : std::make_shared<SystemTimerDriver>()),
      lifecycle_(std::make_unique<QObject>())
{
    timer_.onSeconds([this](int secondsLeft) {
        // The task runs at once up to its first wait, so the done flags are already updated when
        // changed() calls the handler.
        timingReport(secondsLeft); // runs on by itself; the handler does not wait for the sounds
        changed();
    });
    timer_.onEnd([this] {
        changed();
        if (onEnd_) {
            // Calling a copy lets the handler replace onEnd_ without destroying the function that
            // is running.
            const auto handler = onEnd_;
            handler();
        }
    });
    // The connection is bound to lifecycle_, so Qt drops it when that object is destroyed with
    // this one.
    QObject::connect(AppLifecycle::instance(), &AppLifecycle::stateChanged, lifecycle_.get(),
                     [this](LifecycleState state) {
                         if (state == LifecycleState::paused)
                             applicationPaused();
                     });
}

ExercisePlayback::~ExercisePlayback()
{
    // Waits in flight see life_ expire and stop; they keep only the player alive until they end.
    life_.reset();
    player_->stop();
}

QCoro::Task<void> ExercisePlayback::initAudio()
{
    AudioSession::instance().configure(AudioSessionConfiguration::speech());
    const std::weak_ptr<char> alive = life_;
    const auto player = player_;
    bool attached = true;
    try {
        co_await player->attachPlaylist();
    } catch (...) {
        attached = false; // no sound, and nobody is told
    }
    if (alive.expired())
        co_return;
    // After a failed attach a prescription still fills the playlist, while a workout leaves it
    // unfilled.
    if (attached || profile_.fillPlaylistAfterFailedAttach)
        setInitialPlaylist();
}

QCoro::Task<void> ExercisePlayback::setInitialPlaylist()
{
    const std::weak_ptr<char> alive = life_;
    const auto player = player_;
    co_await player->clear();
    if (alive.expired())
        co_return;
    const AudioSettings settings = readSettings_();
    const QString tipsUrl = sources_.tipsUrl;
    if (settings.audioName) {
        co_await player->append(AudioSource::network(sources_.nameUrl));
        if (alive.expired())
            co_return;
    }
    if (settings.formTips)
        co_await player->append(AudioSource::network(tipsUrl));
}

QCoro::Task<void> ExercisePlayback::appendTimingSound(QUrl sound)
{
    // Read when the sound is due, so a switch changed during the exercise already applies to the
    // next sound.
    if (!readSettings_().timingCues)
        co_return;
    const std::weak_ptr<char> alive = life_;
    const auto player = player_;
    co_await player->append(AudioSource::asset(sound));
    if (alive.expired())
        co_return;
    // The new sound is the last item: after name and tips the count is 3 and the jump goes to
    // index 2, cutting off any speech still playing.
    co_await player->seekToItem(player->itemCount() - 1);
}

QCoro::Task<void> ExercisePlayback::addHalwaySound()
{
    return appendTimingSound(sources_.halfwaySound);
}

QCoro::Task<void> ExercisePlayback::addCountDowndSound()
{
    return appendTimingSound(sources_.countdownSound);
}

QCoro::Task<void> ExercisePlayback::timingReport(int secondsLeft)
{
    const int presetSeconds = static_cast<int>(profile_.preset / std::chrono::seconds(1));
    // Due when its second is reported or passed, once per run; a second the run never shows
    // (at or above the preset's) is never due.
    const bool halfway =
        !halfwayDone_ && secondsLeft <= profile_.halfwaySecond && profile_.halfwaySecond < presetSeconds;
    // A 60 s prescription reported as 31 and then 28 gets its half-way sound at 28. A preset of 3
    // s gets no count-down sound, because 3 is not below 3.
    const bool countdown = !countdownDone_ && secondsLeft <= kCountdownSecond && kCountdownSecond < presetSeconds;
    // Both flags are set before the first wait; otherwise a report arriving during the append
    // would queue the same sound again.
    halfwayDone_ = halfwayDone_ || halfway;
    countdownDone_ = countdownDone_ || countdown;
    const std::weak_ptr<char> alive = life_;
    const auto player = player_;
    if (halfway) {
        co_await addHalwaySound();
        if (alive.expired())
            co_return;
        // Even with timing cues off: it resumes whatever the player holds.
        player->play();
    }
    // When one report makes both sounds due, as at 3 in a 6 s prescription, the half-way sound is
    // appended first and the count-down sound then takes over.
    if (countdown) {
        co_await addCountDowndSound();
        if (alive.expired())
            co_return;
        player->play();
    }
}

void ExercisePlayback::playTimerVideo(bool restart)
{
    timer_.start();
    if (video_)
        video_->play();
    if (restart)
        setInitialPlaylist(); // not awaited: the player plays the items as they arrive
    player_->play();
    changed();
}

void ExercisePlayback::stopTimerVideo()
{
    timer_.stop();
    if (video_)
        video_->pause();
    player_->stop(); // keeps the playlist and its position
    changed();
}

QCoro::Task<void> ExercisePlayback::seekToFirstItem()
{
    const auto player = player_;
    co_await player->seekToItem(0);
}

void ExercisePlayback::restartExercise()
{
    player_->stop();
    timer_.reset();
    // Cleared before the timer starts again, or the new run would stay without its timing sounds.
    halfwayDone_ = false;
    countdownDone_ = false;
    if (video_)
        video_->seekToStart();
    seekToFirstItem();
    playTimerVideo(true);
}

void ExercisePlayback::toggleCues()
{
    if (timer_.isRunning())
        timer_.stop();
    else
        timer_.start();
    showCues_ = !showCues_;
    changed();
}

void ExercisePlayback::settingsOpening()
{
    // Opening and closing test the same flag, so an exercise left running under visible cues is
    // not restarted when the sheet closes.
    if (!showCues_)
        stopTimerVideo();
}

void ExercisePlayback::settingsClosed()
{
    if (!showCues_)
        playTimerVideo(true);
}

void ExercisePlayback::applicationPaused()
{
    // No changed() here, since the seconds left, the running state and showCues_ stay as they
    // were.
    player_->stop();
}

void ExercisePlayback::changed()
{
    if (onChanged_) {
        const auto handler = onChanged_;
        handler();
    }
}

} // namespace zuno
