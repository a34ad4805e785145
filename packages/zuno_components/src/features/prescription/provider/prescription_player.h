#pragma once

#include "features/exercise_audio/domain/exercise_playback.h"
#include "models/prescriptions/prescribed_exercise.h"
#include "state/state.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zuno {

// The player of one prescribed exercise: its count-down, video and cue audio (ExercisePlayback),
// its controls, the cues toggle, the audio settings sheet and the end of the exercise.
//
// At the end (the count-down reached zero, or forward) it calls the custom action when it has
// one (the relief flow) and otherwise shows the preview of the next exercise, when there is one.
// A double tap on previous replaces the player with the previous exercise's player.
class PrescriptionPlayer
{
public:
    struct Setup
    {
        api::PrescribedExercise prescribedExercise;
        std::optional<int> index;           // its position in the flattened list
        std::function<void()> customAction; // empty: none
        int routeId = 0;                    // the player's own route
    };

    PrescriptionPlayer(Container &container, Setup setup, std::unique_ptr<AudioPlayer> audioPlayer,
                       ExerciseVideo *video, std::shared_ptr<TimerDriver> driver = nullptr);
    ~PrescriptionPlayer();
    PrescriptionPlayer(const PrescriptionPlayer &) = delete;
    PrescriptionPlayer &operator=(const PrescriptionPlayer &) = delete;

    // Seconds left, running or the cues changed.
    void onChanged(std::function<void()> handler) { onChanged_ = std::move(handler); }
    // What a screen reader is told: the exercise's name as the player opens (announceOpening),
    // and "3 seconds left" each time the running count-down reaches 3, not every second.
    void onAnnounce(std::function<void(const QString &)> handler) { onAnnounce_ = std::move(handler); }
    void announceOpening();

    // The exercise's video finished initialising: the audio starts, then timer, video and audio play.
    void videoInitialized();

    void tapPrevious();       // restart
    void doubleTapPrevious(); // the previous exercise, when there is one
    void tapPlay();           // pause, or play
    void tapForward();        // stop, then the end
    void toggleCues();
    // The sound button: the audio settings sheet (the exercise stops while it is open, unless the
    // cues are shown). Ends when the sheet closed; its close plays on as Play does, so at zero
    // the end comes again.
    QCoro::Task<void> openSettings();

    QString countdownText() const;
    int secondsLeft() const { return playback_.secondsLeft(); }
    bool isRunning() const { return playback_.isRunning(); }
    bool showCues() const { return playback_.showCues(); }
    bool hasPrevious() const;
    const ExercisePlayback &playback() const { return playback_; }

private:
    void endAction();
    void changed();
    void announce(const QString &text);

    Container &container_;
    std::weak_ptr<const void> containerAlive_;
    Setup setup_;
    ExercisePlayback playback_;
    std::function<void()> onChanged_;
    std::function<void(const QString &)> onAnnounce_;
    int shownSeconds_ = -1;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace zuno
