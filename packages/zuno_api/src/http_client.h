#pragma once

#include "net/network.h"
#include "query.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <stdexcept>

namespace zuno {

// A status outside 200-299: a failure of the second client itself.
class HttpStatusError : public std::runtime_error
{
public:
    HttpStatusError(int status, QString body);
    int status() const { return status_; }

private:
    int status_;
};

// A 2xx answer whose body went past the network's size limit (the transfer was cut off).
class BodyTooLargeError : public std::runtime_error
{
public:
    explicit BodyTooLargeError(qint64 maxBytes);
};

// The second client, used by the workout and health-score repositories: a base address and a
// default "authorization" header. Unlike ZunoApi, a path in the base address is kept: the
// request address is the base text followed by the operation's path.
class HttpClient
{
public:
    HttpClient(QString baseUrl, QString apiKey, std::shared_ptr<Network> network);

    // The base text + path (a doubled slash at the join becomes one) + the query items.
    QUrl addressFor(const QString &path, const QueryItems &query = {}) const;

    // GET; any status outside 200-299 raises HttpStatusError, a body past the size limit
    // BodyTooLargeError.
    QCoro::Task<HttpResponse> get(QString path, QueryItems query = {}) const;

private:
    QString baseUrl_;
    QByteArray authorization_;
    std::shared_ptr<Network> network_;
};

} // namespace zuno
