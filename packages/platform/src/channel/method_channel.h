#pragma once

#include "channel/binary_messenger.h"
#include "channel/method_codec.h"
#include "channel/platform_error.h"
#include "zuno/export.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>

namespace zuno {

// Method calls over one named channel of a BinaryMessenger, encoded with the method codec.
//
// The channel is a light handle: the handler it sets is registered with the messenger and keeps
// answering after the MethodChannel object is gone, until another handler replaces it. The
// messenger must outlive the channel object; calls in flight do not need either of them.
class ZUNO_EXPORT MethodChannel
{
public:
    using Handler = std::function<QCoro::Task<QVariant>(MethodCall call)>;

    MethodChannel(QString name, BinaryMessenger &messenger);

    const QString &name() const { return name_; }

    // Answers incoming calls: the handler's value is the success reply; a PlatformError it throws
    // is the error reply with its code, message and details; any other error is an error reply
    // with code "error" and the error's text as message. An empty handler unregisters, so callers
    // on the other side get MissingHandlerError.
    void setMethodCallHandler(Handler handler);

    // Calls `method` on the other side. Throws PlatformError on an error reply,
    // MissingHandlerError when nobody handles the channel there, CodecError when the argument
    // cannot be encoded or the reply cannot be decoded. Await it: a dropped task loses the
    // error (a "getResult" the module refused).
    [[nodiscard]] QCoro::Task<QVariant> invokeMethod(QString method, QVariant argument = {}) const;

private:
    QString name_;
    BinaryMessenger &messenger_;
};

} // namespace zuno
