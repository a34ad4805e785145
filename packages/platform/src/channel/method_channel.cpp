/*
 * Carries method calls over a messenger's raw bytes in both directions. An outgoing call goes
 * through invokeMethod to invoke, which encodes, sends, waits and turns the reply into a value or
 * an exception. An incoming message reaches the lambda set by setMethodCallHandler, and answer
 * decodes it, runs the handler and encodes what it returns or throws. Both coroutines work on
 * their own copies of names and handlers.
 */
#include "channel/method_channel.h"

#include <memory>

namespace zuno {

namespace {

QByteArray errorReply(const QString &code, const QString &message, const QVariant &details)
{
    try {
        return encodeErrorReply(code, message, details);
    } catch (const CodecError &) {
        // Details the codec cannot carry must not cost the caller the error itself.
        return encodeErrorReply(code, message);
    }
}

// Parameters by value: the frame owns what it uses, whatever happens to the channel meanwhile.
QCoro::Task<QByteArray> answer(std::shared_ptr<const MethodChannel::Handler> handler, QByteArray message)
{
    MethodCall call;
    try {
        call = decodeMethodCall(message);
    } catch (const CodecError &e) {
        // Undecodable bytes still get a reply, so the caller sees code "bad-call" and not the
        // empty reply that means no handler.
        co_return errorReply(QStringLiteral("bad-call"), e.text(), {});
    }
    try {
        const QVariant result = co_await (*handler)(std::move(call));
        // Encoding stays inside the try: a result of an unsupported type throws CodecError here
        // and leaves as an "error" reply.
        co_return encodeSuccessReply(result);
    } catch (const PlatformError &e) {
        co_return errorReply(e.code(), e.message(), e.details());
    } catch (...) {
        co_return errorReply(QStringLiteral("error"), errorText(std::current_exception()), {});
    }
}

QCoro::Task<QVariant> invoke(BinaryMessenger &messenger, QString channel, QString method, QVariant argument)
{
    const QByteArray message = encodeMethodCall({method, std::move(argument)});
    // The messenger is not touched after this wait.
    const QByteArray replyBytes = co_await messenger.send(channel, message);
    // This check must precede decodeReply, which throws CodecError on zero bytes.
    if (replyBytes.isEmpty())
        throw MissingHandlerError(channel, method);
    MethodReply reply = decodeReply(replyBytes);
    if (reply.error)
        throw PlatformError(reply.error->code, reply.error->message, reply.error->details);
    co_return std::move(reply.value);
}

} // namespace

MethodChannel::MethodChannel(QString name, BinaryMessenger &messenger) : name_(std::move(name)), messenger_(messenger)
{}

void MethodChannel::setMethodCallHandler(Handler handler)
{
    if (!handler) {
        messenger_.setMessageHandler(name_, {});
        return;
    }
    auto shared = std::make_shared<const Handler>(std::move(handler));
    messenger_.setMessageHandler(name_, [shared](QByteArray message) { return answer(shared, std::move(message)); });
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant argument) const
{
    return invoke(messenger_, name_, std::move(method), std::move(argument));
}

} // namespace zuno
