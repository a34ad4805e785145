/*
 * Checks a received body step by step and either hands back the raw result or throws. A failure
 * reported by the server leaves as GeneralFailure; the get template in the header wraps whatever
 * is thrown here once more.
 */
#include "envelope.h"

namespace zuno::envelope {

Json resultOf(const QByteArray &body, const QString &operationName)
{
    Json envelope = rec::parseJson(body);
    if (!envelope.is_object())
        rec::throwMismatch("an object", envelope);
    const auto success = envelope.find("success");
    if (success == envelope.end())
        throw rec::JsonReadError("success", "is missing");
    if (!success->is_boolean())
        throw rec::JsonReadError("success", "expected a boolean, got " + rec::describe(*success));
    if (success->get<bool>()) {
        // Only a missing key fails; a null result is returned as it is, for the converter to
        // judge.
        const auto result = envelope.find("result");
        if (result == envelope.end())
            throw rec::JsonReadError("result", "is missing");
        return *result;
    }
    const auto message = envelope.find("error_message");
    // A message that is not a string is kept as its JSON text, so the number 42 gives "42".
    if (message != envelope.end() && !message->is_null())
        throw GeneralFailure(message->is_string() ? QString::fromStdString(message->get<std::string>())
                                                  : QString::fromStdString(message->dump()));
    throw GeneralFailure(QStringLiteral("Error ") + operationName);
}

} // namespace zuno::envelope
