#pragma once

#include "net/network.h"
#include "state/state.h"

#include <memory>

namespace zuno {

// The module's one network access; embeddings and tests may replace it with an override.
inline const auto networkProvider =
    Provider<std::shared_ptr<Network>>::keepAlive("networkProvider", [](Ref) { return std::make_shared<Network>(); });

} // namespace zuno
