#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QNetworkReply;

namespace zuno {

struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A silent server ends in an error after this long instead of a wait without end; unset
    // takes the network's default (30 s).
    std::optional<std::chrono::milliseconds> timeout;
};

struct HttpResponse
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    // Content-Length as announced by the server, or -1.
    qint64 announcedLength = -1;

    // The body decoded by the charset the response declares (UTF-8 when it declares none or one
    // nobody knows).
    QString text() const;
    // The same text as UTF-8 bytes, for a JSON reader. A body in UTF-8 is handed on as it came,
    // so bytes that are not UTF-8 stay an error instead of becoming replacement characters.
    QByteArray utf8Text() const;
};

// The request never produced an HTTP answer: no connection, a time-out, an invalid address,
// an abort. Status answers (404, 500, ...) are not transport errors.
class TransportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The module's one network access: every request of the REST clients and the download cache
// goes through it. Destroying it aborts what is still running, so no waiting coroutine is left
// suspended for ever.
class Network
{
public:
    explicit Network(std::chrono::milliseconds defaultTimeout = std::chrono::seconds(30));
    ~Network();
    Network(const Network &) = delete;
    Network &operator=(const Network &) = delete;

    // Sends the request and waits for the whole answer.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Starts a request whose body the caller reads as it arrives (and awaits with ReplyFinished);
    // the reply is aborted when the network goes. The caller owns the reply (deleteLater when done).
    QNetworkReply *start(const HttpRequest &request);

    // The HTTP answer of a finished reply; throws TransportError when there was none.
    static HttpResponse responseOf(QNetworkReply &reply, QByteArray body);

private:
    std::chrono::milliseconds defaultTimeout_;
    QNetworkAccessManager manager_;
    std::vector<QPointer<QNetworkReply>> running_;
};

} // namespace zuno
