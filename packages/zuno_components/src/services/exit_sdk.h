#pragma once

#include "state/state.h"

namespace zuno {

// The module's only way out: the usage counters go to the host ("receiveResult", not awaited)
// and then the host is asked to pop the module's screen.
//
// Both host calls run on later turns of the event loop, never inside the caller (a QML handler,
// a key press): the host may destroy the module in either of them. The counters are read now;
// "receiveResult" is sent first, and popModuleScreen is called on the turn after it, once an
// in-process messenger has delivered the counters. Once the module is gone (its container), the
// host is not called any more. A call made while an exit is on its way does nothing.
void exitSDK(Container &container);

} // namespace zuno
