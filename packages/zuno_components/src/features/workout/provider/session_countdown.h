#pragma once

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

    bool operator==(const SessionCountdownState &) const = default;

    static const auto &fields()
    {
        using Self = SessionCountdownState;
        static const auto f = std::tuple{
            ZUNO_FIELD("secondsLeft", secondsLeft, rec::required),
            ZUNO_FIELD("text", text, rec::required),
            ZUNO_FIELD("running", running, rec::required),
            ZUNO_FIELD("showCues", showCues, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionCountdownState";
};

// The count-down of the session screen with this serial: (seconds + 1) s on a phase or pause
// screen, (duration + 1) s on an exercise, none on the completion screen. It starts when the
// screen opens, runs on the workout clock, and moves the session on when it ends; it goes with
// its screen, and a screen that is no longer on show gets none.
class SessionCountdown : public FamilyNotifier<Notifier<SessionCountdownState>, qint64>
{
public:
    SessionCountdownState build() override;

    void start();
    void stop();
    // Back to the full preset and running again (the exercise's previous control).
    void restart();
    // Play/pause: stops a running count-down, starts a stopped one.
    void playPause();
    // The cue toggle: only the count-down stops or starts, then the cues show or hide.
    void toggleCues();

private:
    void publish();

    std::unique_ptr<CountdownTimer> timer_;
    bool showCues_ = false;
};

inline const auto sessionCountdownProvider =
    NotifierProviderFamily<SessionCountdown>::autoDispose("sessionCountdownProvider");

} // namespace zuno::workout
