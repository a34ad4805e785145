#pragma once

#include "errors/failure.h"
#include "records/json.h"

#include <QString>

#include <functional>
#include <string>

namespace zuno::test {

// Which failure a call raised (its type name), and the text of the error it replaced.
struct FailureOutcome
{
    QString failure;
    QString cause;
};

inline FailureOutcome failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Failure &f) {
        return {f.typeName(), zuno::errorText(f.cause())};
    } catch (const std::exception &e) {
        return {QStringLiteral("other: ") + QString::fromUtf8(e.what()), {}};
    }
    return {QStringLiteral("none"), {}};
}

// The message of the GeneralFailure a call raised, "ok" when it raised nothing (the second
// client's repositories raise nothing else).
inline QString generalFailureMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const GeneralFailure &failure) {
        return failure.message();
    } catch (const std::exception &e) {
        return QStringLiteral("<not a general failure: ") + QString::fromUtf8(e.what()) + QLatin1Char('>');
    }
    return QStringLiteral("ok");
}

// A client-A body: {"result": value}.
inline std::string resultBody(const rec::Json &value)
{
    return rec::Json{{"result", value}}.dump();
}

} // namespace zuno::test
