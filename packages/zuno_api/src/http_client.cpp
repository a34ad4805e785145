/*
 * Builds request addresses and sends GETs with an authorization header, turning bad statuses and
 * oversized bodies into exceptions. The status is checked before the size, so an oversized 500
 * raises HttpStatusError.
 */
#include "http_client.h"

namespace zuno {

HttpStatusError::HttpStatusError(int status, QString body)
    : std::runtime_error("HTTP status " + std::to_string(status) + ": " + body.left(200).toStdString()), status_(status)
{}

BodyTooLargeError::BodyTooLargeError(qint64 maxBytes)
    : std::runtime_error("response body larger than " + std::to_string(maxBytes) + " bytes")
{}

HttpClient::HttpClient(QString baseUrl, QString apiKey, std::shared_ptr<Network> network)
    : baseUrl_(std::move(baseUrl)), authorization_("Apikey " + apiKey.toUtf8()), network_(std::move(network))
{}

QUrl HttpClient::addressFor(const QString &path, const QueryItems &query) const
{
    // A base ending in "/v1/" and the path "/items" give "/v1/items"; if neither has a slash, none
    // is inserted.
    QString address = baseUrl_;
    if (address.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        address.chop(1);
    address += path;
    QUrl url(address);
    if (!query.isEmpty())
        setQueryItems(url, query);
    return url;
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, QueryItems query) const
{
    HttpRequest request;
    request.url = addressFor(path, query);
    request.headers = {{"authorization", authorization_}};
    // The local copy keeps the network alive across the suspension and for the limits() call after
    // it, even if this client is destroyed meanwhile.
    auto network = network_;
    HttpResponse response = co_await network->send(std::move(request));
    if (response.status < 200 || response.status > 299)
        throw HttpStatusError(response.status, response.textStart(200));
    if (response.tooLarge)
        throw BodyTooLargeError(network->limits().maxBodyBytes);
    co_return response;
}

} // namespace zuno
