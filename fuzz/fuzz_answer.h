#pragma once

// A 200 answer made of a fuzz input, as the targets over the clients' readers share it.

#include "fuzz_check.h"

#include "envelope.h"
#include "errors/failure.h"
#include "net/network.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace zuno::fuzz {

// The first byte picks the declared content type (its low bits) and whether the network cut the
// answer off at its size limit (its high bit); the rest is the body.
inline HttpResponse responseOf(const std::uint8_t *data, std::size_t size)
{
    static const char *const types[] = {"application/json", "application/json; charset=utf-8",
                                        "application/json; charset=ISO-8859-1", "text/plain; charset=utf-16",
                                        "application/json; charset=\"x-unknown\""};
    HttpResponse response;
    response.status = 200;
    if (size == 0)
        return response;
    response.contentType = types[(data[0] & 0x7f) % std::size(types)];
    response.tooLarge = (data[0] & 0x80) != 0;
    response.body = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    return response;
}

// The second client's envelope over the answer: its "result", or nothing when it fails with one
// of its documented failures (a failure always with a message).
inline std::optional<rec::Json> envelopeResultOf(const HttpResponse &response, const QString &operationName)
{
    try {
        return envelope::resultOf(response.utf8Text(), operationName);
    } catch (const GeneralFailure &failure) {
        check(!failure.message().isEmpty(), "a failed envelope has a message");
    } catch (const rec::JsonReadError &) {
    } catch (const rec::Json::exception &) {
    }
    return std::nullopt;
}

} // namespace zuno::fuzz
