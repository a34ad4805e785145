#pragma once

#include "api_client_error.h"

#include <QString>

#include <exception>
#include <functional>

namespace zuno::test {

// The text of the ApiClientError a call raised; other outcomes are named so a mismatch shows them.
inline QString clientErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ApiClientError &e) {
        return e.text();
    } catch (const std::exception &e) {
        return QStringLiteral("<other error: ") + QString::fromUtf8(e.what()) + QLatin1Char('>');
    }
    return QStringLiteral("<no error>");
}

} // namespace zuno::test
