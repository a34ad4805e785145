#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include "zuno/export.h"

#include <functional>

namespace zuno {

// The byte pipe between the module and its host, named channel by named channel. The host
// implements it (or uses InProcessMessengerPair); MethodChannel speaks the method codec over it.
class ZUNO_EXPORT BinaryMessenger
{
public:
    // Answers one message with the reply bytes; an empty reply means "not handled".
    using Handler = std::function<QCoro::Task<QByteArray>(QByteArray message)>;

    virtual ~BinaryMessenger() = default;

    // Sends a message to the other side's handler of `channel`. The reply is empty when the other
    // side has no handler for it (or went away before answering).
    [[nodiscard]] virtual QCoro::Task<QByteArray> send(QString channel, QByteArray message) = 0;

    // Sets the handler of messages arriving on `channel`, replacing the earlier one; an empty
    // handler clears it.
    virtual void setMessageHandler(const QString &channel, Handler handler) = 0;
};

} // namespace zuno
