#pragma once

// The shared pattern of every ZunoApi resource operation:
//   - 404 gives "none" for the lookups of one item (getOptional);
//   - 200: decode the body, take its member "result" and convert it; any failure of that, and a
//     body past the network's size limit, is an ApiClientError
//     "<label> returned invalid response \"<body>\"";
//   - any other status is an ApiClientError
//     "<label> returned status <code> with the following response: \"<body>\"";
//   - <body> is the first 200 characters of the body.
//   - transport failures pass through unchanged.
// Each request holds its network for the whole wait and nothing touches the client after it,
// so a client replaced meanwhile is never used after being freed.

#include "api_client_error.h"
#include "records/codecs.h"
#include "zuno_api.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace zuno::resource {

using rec::Json;

// The texts of the two failures of the shared pattern.
ApiClientError statusError(const QString &label, const HttpResponse &response);
ApiClientError invalidResponse(const QString &label, const HttpResponse &response);

// Decodes a 200 body's member "result" with `convert`, or raises the invalid-response error.
template <class T>
T readResult(const QString &label, const HttpResponse &response, const std::function<T(const Json &)> &convert)
{
    if (response.tooLarge)
        throw invalidResponse(label, response);
    try {
        const Json body = rec::parseJson(response.utf8Text());
        if (!body.is_object())
            throw rec::JsonReadError({}, "expected an object");
        const auto result = body.find("result");
        if (result == body.end())
            throw rec::JsonReadError("result", "is missing");
        return convert(*result);
    } catch (const std::exception &) {
        throw invalidResponse(label, response);
    }
}

// The coroutine halves take the started request, not the query: see ZunoApi::get.
template <class T>
QCoro::Task<T> readWhenDone(QCoro::Task<HttpResponse> request, QString label, std::function<T(const Json &)> convert)
{
    const HttpResponse response = co_await std::move(request);
    if (response.status != 200)
        throw statusError(label, response);
    co_return readResult<T>(label, response, convert);
}

template <class T>
QCoro::Task<std::optional<T>> readOptionalWhenDone(QCoro::Task<HttpResponse> request, QString label,
                                                   std::function<T(const Json &)> convert)
{
    const HttpResponse response = co_await std::move(request);
    if (response.status == 404)
        co_return std::nullopt;
    if (response.status != 200)
        throw statusError(label, response);
    co_return readResult<T>(label, response, convert);
}

template <class T>
QCoro::Task<T> get(std::shared_ptr<ZunoApi> client, QString path, std::optional<QueryItems> query, QString label,
                   std::function<T(const Json &)> convert)
{
    auto request = client->get(std::move(path), std::move(query));
    return readWhenDone<T>(std::move(request), std::move(label), std::move(convert));
}

// A lookup of one item: 404 is "none", not a failure.
template <class T>
QCoro::Task<std::optional<T>> getOptional(std::shared_ptr<ZunoApi> client, QString path,
                                          std::optional<QueryItems> query, QString label,
                                          std::function<T(const Json &)> convert)
{
    auto request = client->get(std::move(path), std::move(query));
    return readOptionalWhenDone<T>(std::move(request), std::move(label), std::move(convert));
}

template <class T>
QCoro::Task<T> post(std::shared_ptr<ZunoApi> client, QString path, Json body, QString label,
                    std::function<T(const Json &)> convert)
{
    auto request = client->post(std::move(path), QByteArray::fromStdString(body.dump()));
    return readWhenDone<T>(std::move(request), std::move(label), std::move(convert));
}

// An operation without a result: 200 is done (the body is not read), anything else fails.
QCoro::Task<void> postWithoutResult(std::shared_ptr<ZunoApi> client, QString path, Json body, QString label);

} // namespace zuno::resource
