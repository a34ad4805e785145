#include "services/exit_sdk.h"

#include "persistence/usage_data.h"
#include "services/host_providers.h"
#include "services/method_channel_service.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zuno {

namespace {

// On a later turn, on the application object: the caller's frames (and the module, should the
// host destroy it) are not on the stack when the host is called.
template <class F>
void later(F &&f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(f), Qt::QueuedConnection);
}

// One way out at a time: a second tap on a close control, or a back key pressed meanwhile,
// would send the counters again and ask the host for a second pop, which pops the host's own
// screen. Once the pop has been asked, a module the host kept on screen may leave again.
struct ExitInFlight
{
    bool leaving = false;
};
const auto exitInFlightProvider = Provider<std::shared_ptr<ExitInFlight>>::keepAlive(
    "exitInFlightProvider", [](Ref) { return std::make_shared<ExitInFlight>(); });

void popModuleScreen(HostPlatform *platform)
{
    if (!platform)
        return;
    try {
        platform->popModuleScreen();
    } catch (...) {
    }
}

} // namespace

void exitSDK(Container &container)
{
    const std::shared_ptr<ExitInFlight> exit = container.read(exitInFlightProvider);
    if (exit->leaving)
        return;
    exit->leaving = true;
    const QString usage = container.read(usageDataManagerProvider).toJson();
    later([alive = container.lifetime(), &container, usage, exit] {
        if (alive.expired())
            return;
        HostPlatform *platform = nullptr;
        try {
            platform = container.read(hostPlatformProvider);
        } catch (...) {
        }
        try {
            container.read(invokeMethodChannelProvider)->sendData(usage);
        } catch (...) {
            // Without a channel the counters cannot be sent; the module still leaves.
        }
        // A host's messenger may deliver inside send, and its handler may destroy the module.
        if (alive.expired())
            return;
        // Queued behind what the send posted: an in-process messenger delivers the counters first.
        later([alive, platform, exit] {
            if (alive.expired())
                return;
            popModuleScreen(platform);
            exit->leaving = false;
        });
    });
}

} // namespace zuno
