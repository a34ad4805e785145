#pragma once

#include "media/audio_player.h"
#include "records/record.h"
#include "state/state.h"
#include "timer/countdown_timer.h"

#include <QString>

#include <memory>

namespace zuno::workout {

// A screen's count-down as the screen shows it, and whether the exercise's cues are shown.
struct SessionCountdownState
{
    qint64 secondsLeft = 0;
    QString text; // "0:05"
    bool running = false;
    bool showCues = false;
    bool videoPlaying = false; // what the exercise's video is asked to do
    qint64 restarts = 0;       // each restart sends the video back to its start

    bool operator==(const SessionCountdownState &) const = default;

    static const auto &fields()
    {
        using Self = SessionCountdownState;
        static const auto f = std::tuple{
            ZUNO_FIELD("secondsLeft", secondsLeft, rec::required),   ZUNO_FIELD("text", text, rec::required),
            ZUNO_FIELD("running", running, rec::required),           ZUNO_FIELD("showCues", showCues, rec::required),
            ZUNO_FIELD("videoPlaying", videoPlaying, rec::required), ZUNO_FIELD("restarts", restarts, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionCountdownState";
};

// The count-down of the session screen with this serial: (seconds + 1) s on a phase or pause
// screen, (duration + 1) s on an exercise, none on the completion screen. It starts when the
// screen opens, runs on the workout clock, and moves the session on when it ends; it goes with
// its screen, and a screen that is no longer on show gets none. The phase screen plays the welcome
// sound once and the completion screen the completion sound (failures ignored); sending the
// application to the background stops that sound, and nothing resumes it.
class SessionCountdown : public FamilyNotifier<Notifier<SessionCountdownState>, qint64>
{
public:
    SessionCountdownState build() override;

    // Count-down and video play (on an exercise: when it opens, when its video is ready, "Stay
    // and Finish"); stop pauses both (next, the leave dialog).
    void start();
    void stop();
    // Back to the full preset, the video to its start, both playing (the previous control).
    void restart();
    // Play/pause: stops a running exercise, plays a stopped one.
    void playPause();
    // The cue toggle: only the count-down stops or starts, then the cues show or hide.
    void toggleCues();

private:
    void publish();
    void playSound(const QString &asset);

    std::unique_ptr<CountdownTimer> timer_;
    std::shared_ptr<AudioPlayer> sound_;
    QMetaObject::Connection lifecycle_;
    bool showCues_ = false;
    bool videoPlaying_ = false;
    qint64 restarts_ = 0;
};

inline const auto sessionCountdownProvider =
    NotifierProviderFamily<SessionCountdown>::autoDispose("sessionCountdownProvider");

} // namespace zuno::workout
