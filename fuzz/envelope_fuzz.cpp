// The second client's envelope over any body and declared charset: it gives a result or fails
// with a text, and nothing else happens.

#include "fuzz_answer.h"

#include <cstddef>
#include <cstdint>

using namespace zuno;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<rec::Json> result =
        fuzz::envelopeResultOf(fuzz::responseOf(data, size), QStringLiteral("getWorkout"));
    if (result) {
        // The payload is copied and compared by the holders that keep it.
        const rec::Json copy = *result;
        fuzz::check(copy == *result, "a result equals its copy");
        (void)result->dump();
    }
    return 0;
}
