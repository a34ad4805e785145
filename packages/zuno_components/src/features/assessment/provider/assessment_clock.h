#pragma once

#include "state/state.h"
#include "timer/system_timer_driver.h"
#include "timer/timer_driver.h"

#include <chrono>
#include <memory>

namespace zuno {

// The clock of the assessment pages' timed rules; tests give a ManualTimerDriver.
inline const auto assessmentClockProvider = Provider<std::shared_ptr<TimerDriver>>::keepAlive(
    "assessmentClockProvider", [](Ref) { return std::shared_ptr<TimerDriver>(std::make_shared<SystemTimerDriver>()); });

// The information sheet opens this long after the assessment's content is first on top.
inline constexpr std::chrono::milliseconds kAssessmentInfoDelay{700};

} // namespace zuno
