#include "features/workout/provider/session_countdown.h"

#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_session_screen.h"
#include "utils/minutes_format.h"

namespace zuno::workout {

SessionCountdownState SessionCountdown::build()
{
    const Ref r = ref();
    const qint64 serial = arg();
    const auto controller = r.read(workoutSessionControllerProvider.notifier());
    if (controller->serial() != serial)
        return {};
    const SessionScreen screen = sessionScreen(controller->state(), serial);
    if (screen.countdownMs <= 0)
        return {};
    timer_ =
        std::make_unique<CountdownTimer>(std::chrono::milliseconds(screen.countdownMs), r.read(workoutClockProvider));
    timer_->onSeconds([this](int) { publish(); });
    Container *container = &r.container();
    const std::weak_ptr<const void> alive = container->lifetime();
    timer_->onEnd([this, container, alive, serial]() {
        publish();
        if (!alive.expired())
            sessionForward(*container, serial);
    });
    r.onDispose([this]() { timer_.reset(); });
    timer_->start();
    return {timer_->secondsLeft(), toMinutesFormat(timer_->secondsLeft()), true, false};
}

void SessionCountdown::publish()
{
    if (!timer_)
        return;
    setState({timer_->secondsLeft(), toMinutesFormat(timer_->secondsLeft()), timer_->isRunning(), showCues_});
}

void SessionCountdown::start()
{
    if (timer_)
        timer_->start();
    publish();
}

void SessionCountdown::stop()
{
    if (timer_)
        timer_->stop();
    publish();
}

void SessionCountdown::restart()
{
    if (timer_) {
        timer_->reset();
        timer_->start();
    }
    publish();
}

void SessionCountdown::playPause()
{
    if (timer_ && timer_->isRunning())
        stop();
    else
        start();
}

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
