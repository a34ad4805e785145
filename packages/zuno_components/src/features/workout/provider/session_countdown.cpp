/*
 * Runs one session screen's count-down and sound, and publishes what the screen shows of them.
 * build reads the screen for its serial, starts the sound and timer it calls for, and returns the
 * first state; after that each timer second and each control publishes a new one. When the timer
 * ends, sessionForward moves the session on. Without a timer the controls do nothing.
 */
#include "features/workout/provider/session_countdown.h"

#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_session_screen.h"
#include "lifecycle/app_lifecycle.h"
#include "media/audio_player_provider.h"
#include "media/audio_session.h"
#include "utils/minutes_format.h"

#include <QUrl>

namespace zuno::workout {

SessionCountdownState SessionCountdown::build()
{
    const Ref r = ref();
    const qint64 serial = arg();
    const auto controller = r.read(workoutSessionControllerProvider.notifier());
    // A serial that is no longer current gets the default state, with neither timer nor sound.
    if (controller->serial() != serial)
        return {};
    const SessionScreen screen = sessionScreen(controller->state(), serial);
    // Registered before the sound and timer are created, so disposal releases whichever of them
    // came to exist.
    r.onDispose([this]() {
        QObject::disconnect(lifecycle_);
        timer_.reset();
        sound_.reset();
    });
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
    // The last state is published before the session moves on. On an exercise sessionForward calls
    // back into stop() on this same object, so the timer must still be there at that point.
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
    // The coroutine owns a share of the player, which therefore outlives the waits even if the
    // screen goes. The caller does not await the task, so errors end here.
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
    // The connection holds only a weak pointer, so it does not keep the player alive after the
    // screen has released it.
    std::weak_ptr<AudioPlayer> weak = sound_;
    lifecycle_ = QObject::connect(AppLifecycle::instance(), &AppLifecycle::stateChanged, [weak](LifecycleState state) {
        if (auto player = weak.lock(); player && state == LifecycleState::paused)
            player->stop();
    });
    playOnce(sound_, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/") + asset));
}

void SessionCountdown::publish()
{
    if (!timer_)
        return;
    setState({timer_->secondsLeft(), toMinutesFormat(timer_->secondsLeft()), timer_->isRunning(), showCues_,
              videoPlaying_, restarts_});
}

void SessionCountdown::start()
{
    if (!timer_)
        return;
    timer_->start();
    videoPlaying_ = true;
    publish();
}

void SessionCountdown::stop()
{
    if (!timer_)
        return;
    timer_->stop();
    videoPlaying_ = false;
    publish();
}

void SessionCountdown::restart()
{
    if (!timer_)
        return;
    timer_->reset();
    timer_->start();
    videoPlaying_ = true;
    // A counter instead of a flag: two restarts in a row give 1 and then 2, so the states differ
    // and the video can follow both.
    ++restarts_;
    publish();
}

void SessionCountdown::playPause()
{
    if (timer_ && timer_->isRunning())
        stop();
    else
        start();
}

// Leaves videoPlaying_ alone, unlike stop() and start(): cues opened on a running exercise halt
// the count-down while the video is still asked to play.
void SessionCountdown::toggleCues()
{
    if (!timer_)
        return;
    if (timer_->isRunning())
        timer_->stop();
    else
        timer_->start();
    showCues_ = !showCues_;
    publish();
}

} // namespace zuno::workout
