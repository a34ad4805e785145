#pragma once

#include "net/network.h"
#include "query.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace zuno {

class AssessmentsResource;
class ConfigurationResource;
class PrescriptionsResource;
class ReliefResource;

// The REST client of the assessments, prescriptions, relief and theme resources. It adds the
// API key header; the resources check the status codes themselves (see resources/resource_call.h).
class ZunoApi : public std::enable_shared_from_this<ZunoApi>
{
public:
    ZunoApi(QString apiKey, const QString &apiBaseUrl, std::shared_ptr<Network> network);
    ~ZunoApi();
    ZunoApi(const ZunoApi &) = delete;
    ZunoApi &operator=(const ZunoApi &) = delete;

    // The base URI with its path replaced by `path`, and its query replaced by `query` when given.
    QUrl uriFor(const QString &path, const std::optional<QueryItems> &query = std::nullopt) const;

    // The requests as sent: the "Authorization" header, and for POST the JSON content type.
    HttpRequest getRequest(const QString &path, const std::optional<QueryItems> &query = std::nullopt) const;
    HttpRequest postRequest(const QString &path, QByteArray body) const;

    QCoro::Task<HttpResponse> get(QString path, std::optional<QueryItems> query = std::nullopt);
    QCoro::Task<HttpResponse> post(QString path, QByteArray body);

    // Resources are created on first use and live as long as their client.
    AssessmentsResource &assessmentsResource();
    PrescriptionsResource &prescriptionsResource();
    ReliefResource &reliefResource();
    ConfigurationResource &configurationResource();

private:
    QByteArray authorization() const;

    QString apiKey_;
    QUrl base_;
    std::shared_ptr<Network> network_;
    std::unique_ptr<AssessmentsResource> assessmentsResource_;
    std::unique_ptr<PrescriptionsResource> prescriptionsResource_;
    std::unique_ptr<ReliefResource> reliefResource_;
    std::unique_ptr<ConfigurationResource> configurationResource_;
};

} // namespace zuno
