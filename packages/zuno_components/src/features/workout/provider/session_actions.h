#pragma once

#include <QtGlobal>

namespace zuno {
class Container;
}

namespace zuno::workout {

// What the session screens' controls and timers do. Each names the serial of the screen it
// comes from; for a screen that is no longer on show it does nothing.

// The forward control and the end of a phase or pause count-down; on an exercise, the next
// control and the end of its count-down: the next move, or the completion on the last one.
void sessionForward(Container &container, qint64 serial);
// The back control of the phase and pause screens.
void sessionBack(Container &container, qint64 serial);
// The previous control's double tap on an exercise (not offered on move 1).
void sessionPreviousExercise(Container &container, qint64 serial);
// The exercise's back control: stops the exercise and asks whether to leave.
void sessionAskToLeave(Container &container, qint64 serial);
// The completion screen's close: the session page and the overview below it go.
void sessionClose(Container &container, qint64 serial);
// The system back key: the session guards its leaving, so a phase, pause or exercise stops and
// asks whether to leave (as the exercise's back control does); the completion screen closes.
void sessionSystemBack(Container &container, qint64 serial);

} // namespace zuno::workout
