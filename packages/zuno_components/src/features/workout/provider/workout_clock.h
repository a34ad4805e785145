#pragma once

#include "state/state.h"
#include "timer/system_timer_driver.h"
#include "timer/timer_driver.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace zuno::workout {

// The clock the workout pages wait and count down on: the device's, or a test's manual one.
class WorkoutClock : public Notifier<std::shared_ptr<TimerDriver>>
{
public:
    std::shared_ptr<TimerDriver> build() override { return std::make_shared<SystemTimerDriver>(); }
    void use(std::shared_ptr<TimerDriver> driver) { setState(std::move(driver)); }
};

inline const auto workoutClockProvider = NotifierProvider<WorkoutClock>::keepAlive("workoutClockProvider");

// Completes `delay` later on the workout clock, from the event loop. When the holder of `ref` is
// rebuilt or disposed first, it ends at once with StaleRefError: a waiting build never outlives its
// holder, and its frame is never left suspended.
QCoro::Task<void> waitFor(Ref ref, std::chrono::milliseconds delay);

} // namespace zuno::workout
