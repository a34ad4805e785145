#pragma once

#include "state/state.h"
#include "timer/countdown_timer.h"

#include <QString>

#include <functional>
#include <memory>

namespace zuno {

// The five-second "get ready" preview of the next exercise. When its count-down reaches zero, or
// on next, it closes and the next exercise's player replaces the player below; back closes it
// alone. It acts once: a tap racing the end of the count-down moves only one step.
class PrescriptionPreview
{
public:
    struct Setup
    {
        int index = 0; // the next exercise's position
        qint64 prescribedExerciseId = 0;
        int routeId = 0;       // the preview's own route
        int playerRouteId = 0; // the player it replaces
    };

    static constexpr std::chrono::milliseconds kPreset{5000};

    PrescriptionPreview(Container &container, Setup setup, std::shared_ptr<TimerDriver> driver = nullptr);

    void onChanged(std::function<void()> handler) { onChanged_ = std::move(handler); }

    void next();
    void back();

    int secondsLeft() const { return timer_.secondsLeft(); }
    QString countdownText() const;

private:
    bool closeDialog();

    Container &container_;
    std::weak_ptr<const void> containerAlive_;
    Setup setup_;
    CountdownTimer timer_;
    bool done_ = false;
    std::function<void()> onChanged_;
};

} // namespace zuno
