#include "fuzz_check.h"

#include "channel/method_codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace zuno;

namespace {

// The decoded message, or none when the input is not a valid encoding. Only this step may throw
// CodecError; one thrown while re-encoding escapes the entry point and counts as a crash.
template <class Decode>
auto decoded(QByteArrayView bytes, Decode decode) -> std::optional<decltype(decode(bytes))>
{
    try {
        return decode(bytes);
    } catch (const CodecError &) {
        return std::nullopt;
    }
}

// Whatever decodes must encode again, and that encoding must decode and encode to itself byte for
// byte (inputs need not be canonical, encodings must be).
template <class Message, class Encode, class Decode>
void checkStable(const Message &message, Encode encode, Decode decode, const char *what)
{
    const QByteArray encoded = encode(message);
    fuzz::check(encode(decode(encoded)) == encoded, what);
}

QByteArray encodeReply(const MethodReply &reply)
{
    if (reply.error)
        return encodeErrorReply(reply.error->code, reply.error->message, reply.error->details);
    return encodeSuccessReply(reply.value);
}

} // namespace

// Any input either decodes or throws CodecError; nothing else may happen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    if (const auto value = decoded(bytes, decodeValue))
        checkStable(*value, encodeValue, decodeValue, "value encoding is stable");
    if (const auto call = decoded(bytes, decodeMethodCall))
        checkStable(*call, encodeMethodCall, decodeMethodCall, "call encoding is stable");
    if (const auto reply = decoded(bytes, decodeReply))
        checkStable(*reply, encodeReply, decodeReply, "reply encoding is stable");
    return 0;
}
