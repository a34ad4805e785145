#pragma once

#include "channel/binary_messenger.h"
#include "zuno/export.h"

#include <memory>

namespace zuno {

namespace detail {
struct InProcessLink;
}

// Two connected messengers for a host written in C++ in the same process: what one endpoint
// sends reaches the other endpoint's handler on a later event-loop turn (never inside the
// sender's call), and the handler's reply comes back to the sender the same way.
//
// Destroying an endpoint ends its exchanges: sends waiting on it, or sent by it, resume with an
// empty reply. An endpoint may be taken out of the pair to live on its own.
class ZUNO_EXPORT InProcessMessengerPair
{
public:
    InProcessMessengerPair();
    ~InProcessMessengerPair();
    InProcessMessengerPair(const InProcessMessengerPair &) = delete;
    InProcessMessengerPair &operator=(const InProcessMessengerPair &) = delete;

    // Valid while the endpoint is held by the pair.
    BinaryMessenger &moduleSide() const;
    BinaryMessenger &hostSide() const;

    std::unique_ptr<BinaryMessenger> takeModuleSide();
    std::unique_ptr<BinaryMessenger> takeHostSide();

private:
    std::unique_ptr<BinaryMessenger> module_;
    std::unique_ptr<BinaryMessenger> host_;
};

} // namespace zuno
