#include "channel/scoped_messenger.h"

#include <QHash>
#include <QPair>

namespace zuno {

namespace {

using Registration = QPair<const BinaryMessenger *, QString>;

// Who set the handler now in place, per host messenger and channel. Owners are numbered, not
// named by address: a new owner may be allocated where a gone one was.
QHash<Registration, quint64> &currentOwners()
{
    static QHash<Registration, quint64> owners;
    return owners;
}

quint64 nextOwner()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

ScopedMessenger::ScopedMessenger(BinaryMessenger &host) : host_(host), owner_(nextOwner()) {}

ScopedMessenger::~ScopedMessenger()
{
    releaseHandlers();
}

QCoro::Task<QByteArray> ScopedMessenger::send(QString channel, QByteArray message)
{
    // The host's task does not refer to this object: the owner may go while it waits.
    return host_.send(std::move(channel), std::move(message));
}

void ScopedMessenger::setMessageHandler(const QString &channel, Handler handler)
{
    const Registration key{&host_, channel};
    if (!handler) {
        // Clearing only what is ours: an empty handler from a stale owner removes nothing.
        if (currentOwners().value(key) == owner_) {
            currentOwners().remove(key);
            host_.setMessageHandler(channel, {});
        }
        channels_.remove(channel);
        return;
    }
    host_.setMessageHandler(channel, std::move(handler));
    currentOwners().insert(key, owner_);
    channels_.insert(channel);
}

void ScopedMessenger::releaseHandlers()
{
    const QSet<QString> channels = std::exchange(channels_, {});
    for (const QString &channel : channels)
        setMessageHandler(channel, {});
}

} // namespace zuno
