#pragma once

#include "features/exercise_audio/provider/audio_settings.h"
#include "media/audio_player.h"
#include "timer/countdown_timer.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace zuno {

// Where the two kinds of exercise screen differ (everything else they share).
struct ExercisePlaybackProfile
{
    // The count-down's preset.
    std::chrono::milliseconds preset{0};
    // The report of seconds left at which the half-way sound is due.
    int halfwaySecond = 0;
    // Whether the spoken playlist is filled when the player refused it.
    bool fillPlaylistAfterFailedAttach = true;

    bool operator==(const ExercisePlaybackProfile &) const = default;

    // A prescribed exercise: its recommended duration, half-way at half of it.
    static ExercisePlaybackProfile prescription(qint64 recommendedDurationSeconds);
    // A workout exercise: its duration + 1 s, half-way at half of the duration.
    static ExercisePlaybackProfile workout(qint64 durationSeconds);
};

// The audio of one exercise: the spoken name and form tips (server URLs, possibly empty) and the
// module's two timing sounds.
struct ExerciseAudioSources
{
    QString nameUrl;
    QString tipsUrl;
    QUrl halfwaySound = defaultHalfwaySound();
    QUrl countdownSound = defaultCountdownSound();

    static QUrl defaultHalfwaySound();   // assets/audio/audio-half-way.mp3 of the module
    static QUrl defaultCountdownSound(); // assets/audio/audio-countdown.mp3
};

// What the exercise screens ask of their video.
class ExerciseVideo
{
public:
    virtual ~ExerciseVideo() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekToStart() = 0;
};

// The count-down, video and cue audio of one exercise screen, from its opening to its closing.
//
//   ExercisePlayback playback(ExercisePlaybackProfile::prescription(60), {nameUrl, tipsUrl},
//                             [&] { return container.read(prescriptionAudioSettingsControllerProvider); },
//                             audioPlayerFactory(), &video);
//   playback.onEnd([&] { ... });           // the count-down reached zero
//   playback.onChanged([&] { ... });       // seconds left, running or showCues changed: redraw
//   ... once the video is ready: playback.initAudio(); playback.playTimerVideo();
//
// The name and tips play at the start; the half-way and count-down sounds are appended and
// played when their second is reported, or passed (a late wake-up never skips one), once per
// run. Pausing stops the count-down, video and audio; restarting starts all three over and
// rebuilds the playlist. When the application goes to the background only the audio stops; the
// count-down measures wall-clock time, so the time away counts. Destroying it disposes the
// timer and the player; no handler runs afterwards, and waits in flight end harmlessly.
class ExercisePlayback
{
public:
    using ReadSettings = std::function<AudioSettings()>;

    ExercisePlayback(ExercisePlaybackProfile profile, ExerciseAudioSources sources, ReadSettings readSettings,
                     std::unique_ptr<AudioPlayer> player, ExerciseVideo *video,
                     std::shared_ptr<TimerDriver> driver = nullptr);
    ~ExercisePlayback();
    ExercisePlayback(const ExercisePlayback &) = delete;
    ExercisePlayback &operator=(const ExercisePlayback &) = delete;

    void onEnd(std::function<void()> handler) { onEnd_ = std::move(handler); }
    void onChanged(std::function<void()> handler) { onChanged_ = std::move(handler); }

    // Configures the audio session for speech and gives the playlist to the player, then fills
    // the playlist (not awaited by the caller).
    QCoro::Task<void> initAudio();
    // The playlist becomes [name, tips] as the settings allow, read once now.
    QCoro::Task<void> setInitialPlaylist();
    QCoro::Task<void> addHalwaySound();
    QCoro::Task<void> addCountDowndSound();

    void playTimerVideo(bool restart = false);
    void stopTimerVideo();
    void restartExercise();

    // The cue toggle: the count-down alone starts or stops, then the cues show or hide.
    void toggleCues();
    bool showCues() const { return showCues_; }

    // The settings sheet: before it opens the exercise stops, unless the cues are shown; when it
    // closes (confirmed or not) the exercise plays again from the rebuilt playlist.
    void settingsOpening();
    void settingsClosed();

    // The application went to the background.
    void applicationPaused();

    bool isRunning() const { return timer_.isRunning(); }
    bool hasEnded() const { return timer_.hasEnded(); }
    int secondsLeft() const { return timer_.secondsLeft(); }
    const ExercisePlaybackProfile &profile() const { return profile_; }
    const AudioPlayer &player() const { return *player_; }

private:
    QCoro::Task<void> timingReport(int secondsLeft);
    QCoro::Task<void> appendTimingSound(QUrl sound);
    QCoro::Task<void> seekToFirstItem();
    void changed();

    ExercisePlaybackProfile profile_;
    ExerciseAudioSources sources_;
    ReadSettings readSettings_;
    std::shared_ptr<AudioPlayer> player_; // shared with waits in flight
    ExerciseVideo *video_;
    CountdownTimer timer_;
    bool halfwayDone_ = false;
    bool countdownDone_ = false;
    bool showCues_ = false;
    std::function<void()> onEnd_;
    std::function<void()> onChanged_;
    std::unique_ptr<QObject> lifecycle_; // the application-lifecycle connection's context
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace zuno
