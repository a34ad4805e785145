/*
 * Builds authorized requests from a base URL and sends them through the shared network, without
 * looking at the reply's status. get and post assemble the full request first, then hand it with a
 * copy of the network pointer to a coroutine that refers to neither the client nor its members.
 * The resource accessors create their object on first use; each object keeps a plain reference
 * back to this client, so it must not be used after the client is gone.
 */
#include "zuno_api.h"

#include "resources/assessments_resource.h"
#include "resources/configuration_resource.h"
#include "resources/prescriptions_resource.h"
#include "resources/relief_resource.h"

namespace zuno {

ZunoApi::ZunoApi(QString apiKey, const QString &apiBaseUrl, std::shared_ptr<Network> network)
    : apiKey_(std::move(apiKey)), base_(apiBaseUrl), network_(std::move(network))
{}

// Defined here because the std::unique_ptr members need the complete resource types, which the
// header only declares.
ZunoApi::~ZunoApi() = default;

QUrl ZunoApi::uriFor(const QString &path, const std::optional<QueryItems> &query) const
{
    QUrl uri = base_;
    // The whole path is replaced, so a prefix in the base URL is dropped: base path /v2 with
    // /api/v1/theme gives /api/v1/theme. A query in the base stays unless items are passed.
    uri.setPath(path);
    if (query)
        setQueryItems(uri, *query);
    return uri;
}

QByteArray ZunoApi::authorization() const
{
    return "Apikey " + apiKey_.toUtf8();
}

HttpRequest ZunoApi::getRequest(const QString &path, const std::optional<QueryItems> &query) const
{
    HttpRequest request;
    request.method = "GET";
    request.url = uriFor(path, query);
    request.headers = {{"Authorization", authorization()}};
    return request;
}

HttpRequest ZunoApi::postRequest(const QString &path, QByteArray body) const
{
    HttpRequest request;
    request.method = "POST";
    request.url = uriFor(path);
    request.headers = {{"Authorization", authorization()}, {"content-type", "application/json"}};
    request.body = std::move(body);
    return request;
}

namespace {

// Holds the network across the wait, so a client replaced meanwhile leaves the request intact.
QCoro::Task<HttpResponse> sendHolding(std::shared_ptr<Network> network, HttpRequest request)
{
    co_return co_await network->send(std::move(request));
}

} // namespace

// The requests are built before any coroutine frame exists: GCC 12 reports a false
// "maybe uninitialized" on an optional query copied into one.
QCoro::Task<HttpResponse> ZunoApi::get(QString path, std::optional<QueryItems> query)
{
    return sendHolding(network_, getRequest(path, query));
}

QCoro::Task<HttpResponse> ZunoApi::post(QString path, QByteArray body)
{
    return sendHolding(network_, postRequest(path, std::move(body)));
}

AssessmentsResource &ZunoApi::assessmentsResource()
{
    // No lock guards this check, so calls from several threads need outside synchronization.
    if (!assessmentsResource_)
        assessmentsResource_ = std::make_unique<AssessmentsResource>(*this);
    return *assessmentsResource_;
}

PrescriptionsResource &ZunoApi::prescriptionsResource()
{
    if (!prescriptionsResource_)
        prescriptionsResource_ = std::make_unique<PrescriptionsResource>(*this);
    return *prescriptionsResource_;
}

ReliefResource &ZunoApi::reliefResource()
{
    if (!reliefResource_)
        reliefResource_ = std::make_unique<ReliefResource>(*this);
    return *reliefResource_;
}

ConfigurationResource &ZunoApi::configurationResource()
{
    if (!configurationResource_)
        configurationResource_ = std::make_unique<ConfigurationResource>(*this);
    return *configurationResource_;
}

} // namespace zuno
