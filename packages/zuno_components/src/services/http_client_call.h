#pragma once

#include "envelope.h"
#include "errors/failure.h"
#include "services/api_client_provider.h"
#include "state/state.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace zuno {

// One request of a repository over the second client: the client is read from its holder at
// the moment of the call (so it carries the configuration of then) and held for the request;
// the answer goes through the envelope. Every failure, reading the client included, ends as one
// GeneralFailure carrying the text of what went wrong.
template <class T>
QCoro::Task<T> envelopeGet(Ref ref, QString path, QueryItems query, QString operationName,
                           std::function<T(const rec::Json &)> convert)
{
    std::shared_ptr<const HttpClient> client;
    try {
        client = ref.read(httpClientProvider);
    } catch (...) {
        const auto failure = std::current_exception();
        throw GeneralFailure(errorText(failure), failure);
    }
    co_return co_await envelope::get<T>(std::move(client), std::move(path), std::move(query), std::move(operationName),
                                        std::move(convert));
}

} // namespace zuno
