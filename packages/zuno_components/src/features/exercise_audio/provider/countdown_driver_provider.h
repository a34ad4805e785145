#pragma once

#include "state/state.h"
#include "timer/system_timer_driver.h"
#include "timer/timer_driver.h"

#include <memory>

namespace zuno {

// The clock and wake-ups of the exercise screens' count-downs; tests give a ManualTimerDriver.
inline const auto countdownTimerDriverProvider =
    Provider<std::shared_ptr<TimerDriver>>::keepAlive("countdownTimerDriverProvider", [](Ref) {
        return std::shared_ptr<TimerDriver>(std::make_shared<SystemTimerDriver>());
    });

} // namespace zuno
