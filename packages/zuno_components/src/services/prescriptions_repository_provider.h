#pragma once

#include "prescriptions_repository.h"
#include "services/api_client_provider.h"
#include "state/state.h"

#include <memory>

namespace zuno {

// The prescriptions repository over the current REST client; replaced with the client.
inline const auto prescriptionsRepositoryProvider =
    Provider<std::shared_ptr<const PrescriptionsRepository>>::keepAlive("prescriptionsRepositoryProvider", [](Ref ref) {
        return std::make_shared<const PrescriptionsRepository>(ref.watch(apiClientProvider));
    });

} // namespace zuno
