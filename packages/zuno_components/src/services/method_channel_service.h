#pragma once

#include "channel/method_channel.h"
#include "services/configuration_message.h"
#include "services/host_providers.h"
#include "state/state.h"

#include <cstdint>
#include <memory>

namespace zuno {

// The module's side of the host channel: "getResult" configures the module, "receiveResult"
// carries the usage counters back to the host.
class MethodChannelService : public std::enable_shared_from_this<MethodChannelService>
{
public:
    MethodChannelService(Container &container, BinaryMessenger &messenger);

    // Registers the handler of incoming calls, replacing an earlier service's registration. The
    // registration does not keep the service alive: once it is gone, calls get an empty reply.
    void initChannel();

    // Invokes "receiveResult" with the text and waits for the reply; every error is swallowed.
    QCoro::Task<void> sendData(QString text);

    // The "getResult" handler, in the order the host relies on: counters reset first, then the
    // message decoded, the theme taken from it or fetched, and the configuration replaced. The
    // last message received wins: one that a later (well-formed) message overtakes while its
    // theme is fetched is not applied, and its call fails with kSupersededMessage.
    static QCoro::Task<QVariant> receiveFromHost(std::shared_ptr<MethodChannelService> self, MethodCall call);

    // The error text of a "getResult" overtaken by a later one before it finished.
    static constexpr const char *kSupersededMessage = "superseded by a later getResult";

private:
    Container *container_;
    // Counts the well-formed messages received; each knows its number, and only the latest applies.
    std::uint64_t latestMessage_ = 0;
    std::weak_ptr<const void> containerAlive_;
    MethodChannel channel_;
};

// Applies a decoded message (with the theme objects to use) to the configuration and the
// selected workout.
void updateModuleKeys(Container &container, const ConfigurationMessage &message,
                      const std::optional<rec::Json> &textStyles, const std::optional<rec::Json> &colors);

// Kept alive: the one service registers the handler once and is the one exitSDK sends through; the
// container owns it (the registration holds it weakly), so nothing outlives the container.
inline const auto invokeMethodChannelProvider =
    Provider<std::shared_ptr<MethodChannelService>>::keepAlive("invokeMethodChannelProvider", [](Ref ref) {
        auto service = std::make_shared<MethodChannelService>(ref.container(), *ref.read(binaryMessengerProvider));
        service->initChannel();
        return service;
    });

} // namespace zuno
