#pragma once

#include "http_client.h"
#include "net/network_provider.h"
#include "persistence/module_keys.h"
#include "state/state.h"
#include "zuno_api.h"

#include <memory>

namespace zuno {

// The REST client of the current configuration; rebuilt on every configuration change, so the
// repositories that watch it get a new client too.
inline const auto apiClientProvider = Provider<std::shared_ptr<ZunoApi>>::keepAlive("apiClientProvider", [](Ref ref) {
    const ModuleKeys keys = ref.watch(moduleKeysManagerProvider);
    return std::make_shared<ZunoApi>(keys.apiKey, keys.apiBaseUrl, ref.watch(networkProvider));
});

// The second client, made with the configuration of the moment it is first read (not watched);
// dropped when nothing holds it, so the next read makes one with the configuration of then.
inline const auto httpClientProvider =
    Provider<std::shared_ptr<const HttpClient>>::autoDispose("httpClientProvider", [](Ref ref) {
        const ModuleKeys keys = ref.read(moduleKeysManagerProvider);
        return std::make_shared<const HttpClient>(keys.apiBaseUrl, keys.apiKey, ref.read(networkProvider));
    });

} // namespace zuno
