#pragma once

#include "channel/binary_messenger.h"

#include <QSet>

namespace zuno {

// A host's messenger as one owner (one module object) uses it. Sends pass through. Handlers set
// through it are the owner's: when it goes, it clears those that are still its own on the host's
// messenger, and leaves alone those that another owner has set since. So a new visit made while
// the old module object still exists keeps its handler when the old one is destroyed.
//
// Single-threaded, like the messengers themselves (the GUI thread). The host's messenger must
// outlive it.
class ScopedMessenger final : public BinaryMessenger
{
public:
    explicit ScopedMessenger(BinaryMessenger &host);
    ~ScopedMessenger() override;
    ScopedMessenger(const ScopedMessenger &) = delete;
    ScopedMessenger &operator=(const ScopedMessenger &) = delete;

    QCoro::Task<QByteArray> send(QString channel, QByteArray message) override;
    void setMessageHandler(const QString &channel, Handler handler) override;

    // Clears the handlers that are still this owner's; later registrations go on as usual.
    void releaseHandlers();

private:
    BinaryMessenger &host_;
    const quint64 owner_;
    QSet<QString> channels_;
};

} // namespace zuno
