#include "resources/resource_call.h"

namespace zuno::resource {

namespace {
// A body is quoted in part: a server's answer of megabytes would otherwise become an error text
// of megabytes.
constexpr qsizetype kQuotedChars = 200;

QString quoted(const HttpResponse &response)
{
    return QLatin1Char('"') + response.textStart(kQuotedChars) + QLatin1Char('"');
}
} // namespace

ApiClientError statusError(const QString &label, const HttpResponse &response)
{
    return ApiClientError(label + QStringLiteral(" returned status ") + QString::number(response.status) +
                          QStringLiteral(" with the following response: ") + quoted(response));
}

ApiClientError invalidResponse(const QString &label, const HttpResponse &response)
{
    return ApiClientError(label + QStringLiteral(" returned invalid response ") + quoted(response));
}

// Parameters are taken by value because they live in the coroutine frame: the label is still
// needed after the wait. Only 200 passes, so even 201 or 204 throws.
QCoro::Task<void> postWithoutResult(std::shared_ptr<ZunoApi> client, QString path, Json body, QString label)
{
    const HttpResponse response = co_await client->post(std::move(path), QByteArray::fromStdString(body.dump()));
    if (response.status != 200)
        throw statusError(label, response);
}

} // namespace zuno::resource
