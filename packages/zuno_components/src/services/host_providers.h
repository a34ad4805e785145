#pragma once

#include "channel/binary_messenger.h"
#include "channel/host_platform.h"
#include "state/state.h"

namespace zuno {

// What the embedding gives the root container: the host's messenger and its platform requests.
inline const auto binaryMessengerProvider = Provider<BinaryMessenger *>::scoped("binaryMessengerProvider");
inline const auto hostPlatformProvider = Provider<HostPlatform *>::scoped("hostPlatformProvider");

} // namespace zuno
