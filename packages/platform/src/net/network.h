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
    // The answer was longer than the network's limit (announced or while it arrived): the transfer
    // was cut off and `body` holds at most the part that came before.
    bool tooLarge = false;
    QByteArray contentType;
    // Content-Length as announced by the server, or -1.
    qint64 announcedLength = -1;

    // The body decoded by the charset the response declares (UTF-8 when it declares none or one
    // nobody knows).
    QString text() const;
    // The same text as UTF-8 bytes, for a JSON reader. A body in UTF-8 is handed on as it came,
    // so bytes that are not UTF-8 stay an error instead of becoming replacement characters.
    QByteArray utf8Text() const;
    // The first characters of text(), for quoting a body in an error without decoding all of it.
    QString textStart(qsizetype maxChars) const;
};

// The request never produced an HTTP answer: no connection, a time-out, an invalid address,
// an abort. Status answers (404, 500, ...) are not transport errors.
class TransportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What a REST answer may cost. Downloads (Network::start) keep their own rules.
struct NetworkLimits
{
    static constexpr qint64 kDefaultMaxBodyBytes = qint64(16) * 1024 * 1024;

    // Silence: no byte for this long ends the request (HttpRequest::timeout overrides it).
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
    // The whole request, however steadily a server trickles: past it, the request fails as a
    // silent one does.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
    // The body, announced or received; past it the transfer is aborted and the answer is marked
    // tooLarge.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;
};

// The module's one network access: every request of the REST clients and the download cache
// goes through it. Destroying it aborts what is still running, so no waiting coroutine is left
// suspended for ever.
class Network
{
public:
    explicit Network(NetworkLimits limits = {});
    explicit Network(std::chrono::milliseconds transferTimeout);
    ~Network();
    Network(const Network &) = delete;
    Network &operator=(const Network &) = delete;

    // Sends the request and waits for the whole answer, within the limits: a body past the size
    // limit comes back tooLarge, a request past the deadline throws TransportError.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Starts a request whose body the caller reads as it arrives (and awaits with ReplyFinished);
    // the reply is aborted when the network goes. The caller owns the reply (deleteLater when done).
    QNetworkReply *start(const HttpRequest &request);

    // The HTTP answer of a finished reply; throws TransportError when there was none.
    static HttpResponse responseOf(QNetworkReply &reply, QByteArray body);

    const NetworkLimits &limits() const { return limits_; }

private:
    QNetworkReply *start(const HttpRequest &request, std::optional<qint64> decompressionCheck);

    // Made at the first request: a module that is only opened and shown sets up no network.
    QNetworkAccessManager &manager();

    NetworkLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::vector<QPointer<QNetworkReply>> running_;
};

} // namespace zuno
