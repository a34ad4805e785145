#pragma once

#include "state/state.h"

namespace zuno {

// The module's only way out: the usage counters go to the host (not awaited) and the host is
// asked to pop the module's screen.
void exitSDK(Container &container);

} // namespace zuno
