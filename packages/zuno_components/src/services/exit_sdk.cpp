#include "services/exit_sdk.h"

#include "persistence/usage_data.h"
#include "services/host_providers.h"
#include "services/method_channel_service.h"

namespace zuno {

void exitSDK(Container &container)
{
    const QString usage = container.read(usageDataManagerProvider).toJson();
    try {
        container.read(invokeMethodChannelProvider)->sendData(usage);
    } catch (...) {
        // Without a channel the counters cannot be sent; the module still leaves.
    }
    try {
        if (HostPlatform *platform = container.read(hostPlatformProvider))
            platform->popModuleScreen();
    } catch (...) {
    }
}

} // namespace zuno
