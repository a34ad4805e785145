/*
 * Feeds arbitrary bytes to the three decoders of the method codec and checks that what they accept
 * survives being encoded and decoded again. CodecError is the accepted way to reject input; a
 * violated check aborts, which the fuzzer records as a crash.
 */
#include "channel/method_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zuno;

namespace {

// Aborts explicitly instead of using assert, so the checks also hold in builds that define NDEBUG.
void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

// Whatever decodes must encode again, and that encoding must decode to itself byte for byte.
void roundTrip(const QVariant &value)
{
    const QByteArray encoded = encodeValue(value);
    check(encodeValue(decodeValue(encoded)) == encoded, "value encoding is stable");
}

} // namespace

// Any input either decodes or throws CodecError; nothing else may happen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // Each decoder has its own try block, so input rejected by one still reaches the next.
    try {
        roundTrip(decodeValue(bytes));
    } catch (const CodecError &) {
    }
    try {
        const MethodCall call = decodeMethodCall(bytes);
        roundTrip(call.argument);
        check(decodeMethodCall(encodeMethodCall(call)).method == call.method, "method name survives");
    } catch (const CodecError &) {
    }
    try {
        const MethodReply reply = decodeReply(bytes);
        // Details are compared in encoded form, which avoids relying on QVariant equality.
        if (reply.error) {
            const QByteArray encoded = encodeErrorReply(reply.error->code, reply.error->message, reply.error->details);
            check(encodeValue(decodeReply(encoded).error->details) == encodeValue(reply.error->details),
                  "error reply survives");
        } else {
            roundTrip(reply.value);
        }
    } catch (const CodecError &) {
    }
    return 0;
}
