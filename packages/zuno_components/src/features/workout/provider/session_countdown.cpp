/*
 * Runs the count-down, sound and video requests of one session screen, found by its serial.
 * build() picks the engine: an exercise gets an ExercisePlayback, which drives timer, audio and
 * video together; a phase or pause gets a bare CountdownTimer; a phase or completion screen also
 * plays one sound. The controls go to whichever engine exists, and publish() copies its values
 * into the state. When the count-down ends, sessionForward() moves the session on with the same
 * serial.
 */
#include "features/workout/provider/session_countdown.h"

#include "features/exercise_audio/provider/audio_settings.h"
#include "navigation/navigator_provider.h"

#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "features/workout/provider/workout_session_screen.h"
#include "lifecycle/app_lifecycle.h"
#include "media/audio_player_provider.h"
#include "media/audio_session.h"
#include "utils/minutes_format.h"

#include <QUrl>

namespace zuno::workout {

// The exercise's video as the screen draws it: what the playback asks becomes the state's
// videoPlaying and restarts, which the screen binds to its video.
class SessionCountdown::Video final : public ExerciseVideo
{
public:
    explicit Video(SessionCountdown &owner) : owner_(owner) {}
    void play() override { set(true, false); }
    void pause() override { set(false, false); }
    // Keeps playing or paused as it was and only raises restarts. A counter, unlike a flag,
    // changes on a second restart too: 0, 1, 2.
    void seekToStart() override { set(owner_.videoPlaying_, true); }

private:
    void set(bool playing, bool restart)
    {
        owner_.videoPlaying_ = playing;
        if (restart)
            ++owner_.restarts_;
        owner_.publish();
    }
    SessionCountdown &owner_;
};

SessionCountdown::SessionCountdown() = default;

SessionCountdown::~SessionCountdown()
{
    playback_.reset(); // before the video it drives
}

SessionCountdownState SessionCountdown::build()
{
    const Ref r = ref();
    const qint64 serial = arg();
    const auto controller = r.read(workoutSessionControllerProvider.notifier());
    // A screen already replaced gets the default state: no timer, no sound.
    if (controller->serial() != serial)
        return {};
    const SessionScreen screen = sessionScreen(controller->state(), serial);
    r.onDispose([this]() {
        QObject::disconnect(lifecycle_);
        // Dropped so that an openSettings() still waiting on its page can tell that this screen
        // has gone.
        life_.reset();
        playback_.reset(); // before the video it drives
        video_.reset();
        timer_.reset();
        sound_.reset();
    });
    if (screen.kind == QLatin1String("showExercise")) {
        controller->state().when(
            [](qint64, qint64, qint64, const WorkoutBlock &) {},
            [](qint64, const WorkoutExercise &, const Workout &, qint64, qint64) {},
            [&](const WorkoutExercise &exercise, const Workout &, qint64, qint64, qint64, const QString &) {
                startExercise(r, exercise.duration, exercise.exerciseData.exerciseAudioNameUrl,
                              exercise.exerciseData.exerciseAudioCueUrl);
            },
            [](qint64, const Workout &, qint64) {});
        if (!playback_)
            return {};
        return {playback_->secondsLeft(),
                toMinutesFormat(playback_->secondsLeft()),
                playback_->isRunning(),
                playback_->showCues(),
                videoPlaying_,
                restarts_};
    }
    if (screen.kind == QLatin1String("showPhase"))
        playSound(QStringLiteral("audio-welcome.mp3"));
    else if (screen.kind == QLatin1String("sessionComplete"))
        playSound(QStringLiteral("audio-complete.mp3"));
    if (screen.countdownMs <= 0)
        return {};
    timer_ =
        std::make_unique<CountdownTimer>(std::chrono::milliseconds(screen.countdownMs), r.read(workoutClockProvider));
    timer_->onSeconds([this](int) { publish(); });
    Container *container = &r.container();
    const std::weak_ptr<const void> alive = container->lifetime();
    // The last values are published before the session moves on, since that may dispose this
    // count-down. The container is used only while its lifetime token holds.
    timer_->onEnd([this, container, alive, serial]() {
        publish();
        if (!alive.expired())
            sessionForward(*container, serial);
    });
    timer_->start();
    videoPlaying_ = true;
    return {timer_->secondsLeft(), toMinutesFormat(timer_->secondsLeft()), true, false, true, 0};
}

namespace {
// Loads the sound and plays it once; a failure leaves the screen silent.
QCoro::Task<void> playOnce(std::shared_ptr<AudioPlayer> player, QUrl sound)
{
    // The coroutine holds its own copy of the player pointer, so resetting sound_ during a wait
    // does not destroy the player under it.
    try {
        co_await player->attachPlaylist();
        co_await player->append(AudioSource::asset(sound));
        player->play();
    } catch (...) {
    }
}
} // namespace

void SessionCountdown::playSound(const QString &asset)
{
    try {
        AudioSession::instance().configure(AudioSessionConfiguration::speech());
        sound_ = ref().read(audioPlayerFactoryProvider)();
    } catch (...) {
        sound_.reset();
        return;
    }
    // A weak pointer keeps the connection from holding the player alive after the screen has gone.
    std::weak_ptr<AudioPlayer> weak = sound_;
    lifecycle_ = QObject::connect(AppLifecycle::instance(), &AppLifecycle::stateChanged, [weak](LifecycleState state) {
        if (auto player = weak.lock(); player && state == LifecycleState::paused)
            player->stop();
    });
    playOnce(sound_, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/") + asset));
}

void SessionCountdown::startExercise(Ref r, qint64 duration, const QString &nameUrl, const QString &tipsUrl)
{
    Container *container = &r.container();
    const std::weak_ptr<const void> alive = container->lifetime();
    std::unique_ptr<AudioPlayer> player;
    try {
        player = r.read(audioPlayerFactoryProvider)();
    } catch (...) {
        return; // no player: the screen has no count-down
    }
    if (!player)
        return;
    life_ = std::make_shared<char>();
    video_ = std::make_unique<Video>(*this);
    // The playback gets a raw pointer to video_, so video_ is made first and destroyed last. Audio
    // settings are read at each call and fall back to defaults once the container has gone.
    playback_ = std::make_unique<ExercisePlayback>(
        ExercisePlaybackProfile::workout(duration), ExerciseAudioSources{nameUrl, tipsUrl},
        [container, alive]() -> AudioSettings {
            if (alive.expired())
                return {};
            return container->read(audioSettingsControllerProvider);
        },
        std::move(player), video_.get(), r.read(workoutClockProvider));
    playback_->onChanged([this] { publish(); });
    const qint64 serial = arg();
    playback_->onEnd([container, alive, serial] {
        if (!alive.expired())
            sessionForward(*container, serial);
    });
    // playTimerVideo() calls back into publish() through Video. The flag mutes it, so that no
    // setState() runs while build() has not returned yet; videoPlaying_ is still set, and build()
    // returns the values itself.
    building_ = true;
    playback_->playTimerVideo(); // the screen opens: timer and video play
    building_ = false;
}

void SessionCountdown::videoReady()
{
    if (!playback_)
        return;
    playback_->initAudio(); // not awaited
    playback_->playTimerVideo();
}

QCoro::Task<void> SessionCountdown::openSettings()
{
    if (!playback_)
        co_return;
    Container &container = ref().container();
    Navigator *navigator = nullptr;
    // The navigator is found before settingsOpening(), so the playback is not told of a page that
    // never opens; a failed read counts as no navigator.
    try {
        navigator = container.read(navigatorProvider);
    } catch (...) {
    }
    if (!navigator)
        co_return;
    const std::weak_ptr<char> alive = life_;
    playback_->settingsOpening();
    // Confirming and closing do the same.
    co_await navigator->push(workoutAudioSettingsRoute());
    // Disposal may have happened while the page was open. The token is a local copy and is tested
    // before any member is touched.
    if (alive.expired() || !playback_)
        co_return;
    playback_->settingsClosed();
}

void SessionCountdown::publish()
{
    if (building_)
        return;
    // The playback wins over the timer; with neither, as on the completion screen, nothing is
    // published.
    if (playback_) {
        setState({playback_->secondsLeft(), toMinutesFormat(playback_->secondsLeft()), playback_->isRunning(),
                  playback_->showCues(), videoPlaying_, restarts_});
        return;
    }
    if (!timer_)
        return;
    setState({timer_->secondsLeft(), toMinutesFormat(timer_->secondsLeft()), timer_->isRunning(), showCues_,
              videoPlaying_, restarts_});
}

void SessionCountdown::start()
{
    // ExercisePlayback reports back through Video and onChanged(), so only the bare timer path
    // publishes here.
    if (playback_) {
        playback_->playTimerVideo();
        return;
    }
    if (!timer_)
        return;
    timer_->start();
    videoPlaying_ = true;
    publish();
}

void SessionCountdown::stop()
{
    if (playback_) {
        playback_->stopTimerVideo();
        return;
    }
    if (!timer_)
        return;
    timer_->stop();
    videoPlaying_ = false;
    publish();
}

void SessionCountdown::restart()
{
    if (playback_) {
        playback_->restartExercise();
        return;
    }
    if (!timer_)
        return;
    // The full time is put back and then run, even when the timer was stopped before the restart.
    timer_->reset();
    timer_->start();
    videoPlaying_ = true;
    ++restarts_;
    publish();
}

void SessionCountdown::playPause()
{
    // Either engine running counts as playing; with no engine, start() does nothing.
    if ((playback_ && playback_->isRunning()) || (timer_ && timer_->isRunning()))
        stop();
    else
        start();
}

void SessionCountdown::toggleCues()
{
    if (playback_) {
        playback_->toggleCues();
        publish();
        return;
    }
    if (!timer_)
        return;
    // Only the timer flips; videoPlaying_ is left alone, so the video keeps its state. From
    // running with cues hidden, one call gives stopped with cues shown, and the next undoes both.
    if (timer_->isRunning())
        timer_->stop();
    else
        timer_->start();
    showCues_ = !showCues_;
    publish();
}

} // namespace zuno::workout
