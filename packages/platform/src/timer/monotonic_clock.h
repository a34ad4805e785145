#pragma once

#include <chrono>

namespace zuno {

// Time since an arbitrary origin that keeps counting while the device sleeps where the system offers
// such a clock (Linux and Android), and the steady clock elsewhere.
std::chrono::nanoseconds monotonicNow();

} // namespace zuno
