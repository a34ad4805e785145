// The second client's envelope over any body and declared charset: it gives a result or fails
// with a text, and nothing else happens.

#include "fuzz_check.h"

#include "envelope.h"
#include "errors/failure.h"

#include <cstddef>
#include <cstdint>

using namespace zuno;

namespace {

// The first byte picks the declared content type, the rest is the body.
HttpResponse responseOf(const std::uint8_t *data, std::size_t size)
{
    static const char *const types[] = {"application/json", "application/json; charset=utf-8",
                                        "application/json; charset=ISO-8859-1", "text/plain; charset=utf-16",
                                        "application/json; charset=\"x-unknown\""};
    HttpResponse response;
    response.status = 200;
    if (size == 0)
        return response;
    response.contentType = types[data[0] % std::size(types)];
    response.body = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    return response;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const HttpResponse response = responseOf(data, size);
    try {
        const rec::Json result = envelope::resultOf(response.utf8Text(), QStringLiteral("getWorkout"));
        // The payload is copied and compared by the holders that keep it.
        const rec::Json copy = result;
        fuzz::check(copy == result, "a result equals its copy");
        (void)result.dump();
    } catch (const GeneralFailure &failure) {
        fuzz::check(!failure.message().isEmpty(), "a failed envelope has a message");
    } catch (const rec::JsonReadError &) {
    } catch (const rec::Json::exception &) {
    }
    return 0;
}
