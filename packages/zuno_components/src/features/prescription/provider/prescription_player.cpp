/*
 * Runs one prescribed exercise by joining its playback to the settings, the neighbouring exercises
 * and the navigator, which it reads from the container. Controls act on the playback, whose
 * changes return through changed() and whose natural end goes to endAction(), as does a tap on
 * forward. The container is checked for life before such reads, since the player holds only a
 * reference to it, and handlers that may destroy the player are run from copies.
 */
#include "features/prescription/provider/prescription_player.h"

#include "features/exercise_audio/provider/audio_settings.h"
#include "features/prescription/provider/prescription_routes.h"
#include "features/prescriptions/provider/prescriptions_providers.h"
#include "navigation/navigator_provider.h"
#include "utils/minutes_format.h"

#include <QCoreApplication>

namespace zuno {

namespace {
Navigator *navigatorOf(Container &container)
{
    try {
        return container.read(navigatorProvider);
    } catch (...) {
        return nullptr; // a container without a navigator (a test of the rules alone)
    }
}
} // namespace

// The members are initialised in their declared order, which matters here: setup_ must be filled
// before playback_ takes the duration and audio sources from it, and containerAlive_ must be set
// before the settings callback can use it.
PrescriptionPlayer::PrescriptionPlayer(Container &container, Setup setup, std::unique_ptr<AudioPlayer> audioPlayer,
                                       ExerciseVideo *video, std::shared_ptr<TimerDriver> driver)
    : container_(container), containerAlive_(container.lifetime()), setup_(std::move(setup)),
      playback_(
          ExercisePlaybackProfile::prescription(setup_.prescribedExercise.recommendedDuration),
          ExerciseAudioSources{setup_.prescribedExercise.exerciseAudioName, setup_.prescribedExercise.exerciseAudioCue},
          [this]() -> AudioSettings {
              if (containerAlive_.expired())
                  return {};
              return container_.read(prescriptionAudioSettingsControllerProvider);
          },
          std::move(audioPlayer), video, std::move(driver))
{
    // Taking the starting value as already shown keeps the first notification from counting as a
    // new second: a count-down that starts at 3 is not announced for it.
    shownSeconds_ = playback_.secondsLeft();
    playback_.onChanged([this] { changed(); });
    // When the count-down ends by itself the video loops on and playing audio goes on.
    playback_.onEnd([this] { endAction(); });
}

PrescriptionPlayer::~PrescriptionPlayer() = default;

void PrescriptionPlayer::videoInitialized()
{
    playback_.initAudio(); // not awaited
    playback_.playTimerVideo();
}

void PrescriptionPlayer::tapPrevious()
{
    playback_.restartExercise();
}

bool PrescriptionPlayer::hasPrevious() const
{
    if (containerAlive_.expired())
        return false;
    const PreviousPrescription previous =
        container_.read(previousPrescriptionProvider({setup_.prescribedExercise.id, setup_.index}));
    // Both parts are needed, the position and the exercise, because doubleTapPrevious() passes
    // both on to the new route.
    return previous.previousIndex && previous.previousPrescribedExercise;
}

void PrescriptionPlayer::doubleTapPrevious()
{
    if (containerAlive_.expired())
        return;
    const PreviousPrescription previous =
        container_.read(previousPrescriptionProvider({setup_.prescribedExercise.id, setup_.index}));
    if (!previous.previousIndex || !previous.previousPrescribedExercise)
        return; // the first exercise, or no position (the relief flow)
    if (Navigator *navigator = navigatorOf(container_))
        replacePlayerRoute(*navigator, setup_.routeId, previous.previousIndex, previous.previousPrescribedExercise->id);
}

void PrescriptionPlayer::tapPlay()
{
    if (playback_.isRunning()) {
        playback_.stopTimerVideo();
        return;
    }
    playback_.playTimerVideo();
    // A count-down already at zero ends again at once.
    if (playback_.hasEnded())
        endAction();
}

void PrescriptionPlayer::tapForward()
{
    // Stopped first, so the exercise does not play on beneath the preview that the end may open.
    playback_.stopTimerVideo();
    endAction();
}

void PrescriptionPlayer::toggleCues()
{
    // Read before the toggle, which can change it. Only a toggle made while stopped may bring the
    // end again, as Play does.
    const bool starts = !playback_.isRunning();
    playback_.toggleCues();
    if (starts && playback_.hasEnded())
        endAction();
}

QCoro::Task<void> PrescriptionPlayer::openSettings()
{
    Navigator *navigator = navigatorOf(container_);
    // Leaves before settingsOpening(), so playback is not put on hold for a sheet that cannot
    // open.
    if (!navigator)
        co_return;
    playback_.settingsOpening();
    // The player may be destroyed while the sheet is open. This copy lives in the coroutine, and
    // once life_ has gone with the player it expires, so no member is touched after the wait.
    const std::weak_ptr<char> alive = life_;
    // Confirming and closing do the same.
    co_await navigator->push(prescriptionAudioSettingsRoute());
    if (alive.expired())
        co_return;
    playback_.settingsClosed();
    // Closing plays the exercise again, as Play does: one already at zero ends again at once.
    if (!playback_.showCues() && playback_.hasEnded())
        endAction();
}

QString PrescriptionPlayer::countdownText() const
{
    return toMinutesFormat(playback_.secondsLeft());
}

void PrescriptionPlayer::endAction()
{
    if (setup_.customAction) {
        // The copy keeps the function alive while it runs, even if setup_ goes with the player, so
        // no member may be used after the call. This branch comes before the container check
        // because the action needs no container.
        const auto action = setup_.customAction; // it may close this player
        action();
        return;
    }
    if (containerAlive_.expired())
        return;
    const NextPrescription next =
        container_.read(nextPrescriptionProvider({setup_.prescribedExercise.id, setup_.index}));
    // With no next exercise the end opens nothing and the player stays where it is.
    if (!next.nextIndex || !next.nextPrescribedExercise)
        return;
    if (Navigator *navigator = navigatorOf(container_))
        PrescriptionPreviewDialog::show(*navigator, *next.nextIndex, *next.nextPrescribedExercise, setup_.routeId);
}

void PrescriptionPlayer::announceOpening()
{
    announce(setup_.prescribedExercise.name);
}

void PrescriptionPlayer::announce(const QString &text)
{
    if (onAnnounce_ && !text.isEmpty()) {
        const auto handler = onAnnounce_;
        handler(text);
    }
}

void PrescriptionPlayer::changed()
{
    const int seconds = playback_.secondsLeft();
    // Notifications also come without a new second, so the last one is remembered: going from 4 to
    // 3 while running announces once, and pausing and playing again at 3 does not repeat it.
    // Reaching 3 while stopped is recorded silently.
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        if (seconds == 3 && playback_.isRunning())
            announce(QCoreApplication::translate("PrescriptionContent", "%n seconds left", nullptr, seconds));
    }
    if (onChanged_) {
        // Called through a copy, so a handler that replaces onChanged_ or destroys the player does
        // not destroy the function it is running in.
        const auto handler = onChanged_;
        handler();
    }
}

} // namespace zuno
