/*
 * Plays the host end of an in-process channel. Messages from the module reach answer(), which
 * decodes and records the call and encodes a reply; callModule() sends calls the other way over
 * the same channel.
 */
#include "support/recording_host.h"

namespace zuno::test {

namespace {
QCoro::Task<QByteArray> ready(QByteArray reply)
{
    // The handler has to return a task, so the finished reply is wrapped in one.
    co_return reply;
}
} // namespace

RecordingHost::RecordingHost(QString channelName) : channel_(std::move(channelName), pair_.hostSide())
{
    // A raw handler rather than a method handler, so the host can also answer "not handled".
    pair_.hostSide().setMessageHandler(channel_.name(), [this](QByteArray message) { return ready(answer(message)); });
}

QCoro::Task<QVariant> RecordingHost::callModule(QString method, QVariant argument)
{
    return channel_.invokeMethod(std::move(method), std::move(argument));
}

QVariantList RecordingHost::argumentsOf(const QString &method) const
{
    QVariantList arguments;
    for (const auto &call : calls_) {
        if (call.method == method)
            arguments.append(call.argument);
    }
    return arguments;
}

QByteArray RecordingHost::answer(const QByteArray &message)
{
    MethodCall call;
    try {
        call = decodeMethodCall(message);
    } catch (const CodecError &e) {
        // A message that cannot be decoded gets an error reply and is not recorded.
        return encodeErrorReply(QStringLiteral("bad-call"), e.text());
    }
    // Recorded before the reply is chosen, so calls answered with an error or left unhandled are
    // listed too.
    calls_.push_back(call);
    if (call.method == QLatin1String("receiveResult")) {
        switch (resultAnswer_) {
        case ResultAnswer::Success:
            break;
        case ResultAnswer::Error:
            return encodeErrorReply(QStringLiteral("host-error"), QStringLiteral("receiveResult failed"));
        case ResultAnswer::NoHandler:
            // Empty bytes, unlike an encoded reply, mean "not handled".
            return {};
        }
    }
    return encodeSuccessReply({});
}

} // namespace zuno::test
