#pragma once

// The envelope of the second client's answers: {"success": bool, "result": ..., "error_message": ...}.
//   1. GET; 2. the body is a JSON object; 3. "success" must be a boolean;
//   4. true: "result" is converted by the operation;
//   5. false: fail with "error_message" when present and not null, else "Error <operation>";
//   6. every failure of 1-5 is raised again as a GeneralFailure whose message is its text form.

#include "errors/failure.h"
#include "http_client.h"
#include "records/codecs.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace zuno::envelope {

using rec::Json;

// Steps 2 to 5 on a received body (as UTF-8, see HttpResponse::utf8Text); throws on failure (not
// yet wrapped as in step 6).
Json resultOf(const QByteArray &body, const QString &operationName);

template <class T>
QCoro::Task<T> get(std::shared_ptr<const HttpClient> client, QString path, QueryItems query, QString operationName,
                   std::function<T(const Json &)> convert)
{
    std::exception_ptr failure;
    try {
        const HttpResponse response = co_await client->get(std::move(path), std::move(query));
        co_return convert(resultOf(response.utf8Text(), operationName));
    } catch (...) {
        failure = std::current_exception();
    }
    throw GeneralFailure(errorText(failure), failure);
}

} // namespace zuno::envelope
