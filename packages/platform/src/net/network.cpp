#include "net/network.h"

#include "net/reply_finished.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace zuno {

namespace {

QByteArray declaredCharset(const QByteArray &contentType)
{
    QByteArray charset;
    const QByteArray type = contentType.toLower();
    const int at = type.indexOf("charset=");
    if (at >= 0) {
        charset = contentType.mid(at + 8).trimmed();
        const int end = charset.indexOf(';');
        if (end >= 0)
            charset = charset.left(end).trimmed();
        if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
            charset = charset.mid(1, charset.size() - 2);
    }
    return charset;
}

bool isUtf8(const QByteArray &charset)
{
    const QByteArray name = charset.toLower();
    return name.isEmpty() || name == "utf-8" || name == "utf8";
}

// Qt's own buffer of an API reply; send() drains it into the body as it fills, so a fast server
// waits for the reader instead of piling up bytes nobody checked yet.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// No character set spends more than four bytes on a character.
constexpr qsizetype kMaxBytesPerChar = 4;

// What send() has taken from a reply while it runs; shared with the reply's slots, which may run
// after the coroutine that started them has gone.
struct Received
{
    QByteArray body;
    bool tooLarge = false;

    // Takes what the reply has, up to one byte past the limit (enough to know). QIODevice::read
    // allocates the size it is asked for, so it is asked for no more than is there.
    void take(QNetworkReply &reply, qint64 maxBytes)
    {
        const qint64 room = maxBytes + 1 - body.size();
        const qint64 available = reply.bytesAvailable();
        if (available > 0 && room > 0)
            body += reply.read(std::min(available, room));
        tooLarge = tooLarge || body.size() > maxBytes;
    }
};

} // namespace

QByteArray HttpResponse::utf8Text() const
{
    const QByteArray charset = declaredCharset(contentType);
    if (isUtf8(charset) || !QStringDecoder(charset.constData()).isValid())
        return body;
    return text().toUtf8();
}

namespace {
QString decoded(const QByteArray &contentType, const QByteArray &bytes)
{
    const QByteArray charset = declaredCharset(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}
} // namespace

QString HttpResponse::text() const
{
    return decoded(contentType, body);
}

QString HttpResponse::textStart(qsizetype maxChars) const
{
    // Only the bytes that can hold the characters asked for are decoded, not a body of megabytes.
    QString start = decoded(contentType, body.left(maxChars * kMaxBytesPerChar)).left(maxChars);
    if (start.size() == maxChars && start.back().isHighSurrogate())
        start.chop(1); // half a character is none
    return start;
}

Network::Network(NetworkLimits limits) : limits_(limits) {}

QNetworkAccessManager &Network::manager()
{
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager_;
}

Network::Network(std::chrono::milliseconds transferTimeout) : Network(NetworkLimits{.transferTimeout = transferTimeout})
{}

Network::~Network()
{
    // Aborting emits finished(): waiting coroutines resume now and see a transport error.
    auto running = std::move(running_);
    running_.clear();
    for (auto &reply : running)
        if (reply && !reply->isFinished())
            reply->abort();
}

QNetworkReply *Network::start(const HttpRequest &request)
{
    return start(request, std::nullopt);
}

QNetworkReply *Network::start(const HttpRequest &request, std::optional<qint64> decompressionCheck)
{
    QNetworkRequest req(request.url);
    if (decompressionCheck)
        req.setDecompressedSafetyCheckThreshold(*decompressionCheck);
    for (const auto &[name, value] : request.headers)
        req.setRawHeader(name, value);
    req.setTransferTimeout(static_cast<int>(request.timeout.value_or(limits_.transferTimeout).count()));
    // A redirect is answered as it is (a status outside 200): following one would send the key's
    // header to whatever address the server names and turn a POST into a GET.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nullptr;
    if (request.method == "GET")
        reply = manager().get(req);
    else if (request.method == "POST")
        reply = manager().post(req, request.body);
    else
        reply = manager().sendCustomRequest(req, request.method, request.body);
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto &r) { return r.isNull(); }),
                   running_.end());
    running_.emplace_back(reply);
    return reply;
}

namespace {
HttpResponse headersOf(QNetworkReply &reply, QByteArray body)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw TransportError(reply.errorString().toStdString());
    HttpResponse response;
    response.status = status.toInt();
    response.body = std::move(body);
    response.contentType = reply.rawHeader("Content-Type");
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    response.announcedLength = length.isValid() ? length.toLongLong() : -1;
    return response;
}
} // namespace

HttpResponse Network::responseOf(QNetworkReply &reply, QByteArray body)
{
    HttpResponse response = headersOf(reply, std::move(body));
    // Errors below the content range are network failures, such as a connection that broke off
    // after the status line; content and server errors (404, 500, ...) are answers.
    if (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied)
        throw TransportError(reply.errorString().toStdString());
    return response;
}

QCoro::Task<HttpResponse> Network::send(HttpRequest request)
{
    if (!request.url.isValid() || request.url.host().isEmpty())
        throw TransportError("invalid address: " + request.url.toString(QUrl::RemoveUserInfo).toStdString());
    // The size limit counts the bytes after decompression and replaces Qt's ratio check, which
    // fails a long compressed body only some way in and then waits for the server to stop.
    QPointer<QNetworkReply> reply = start(request, -1);
    QNetworkReply *const raw = reply.data();
    raw->setReadBufferSize(kReadBufferBytes);

    // The limits act inside the reply's signals; aborting there finishes the reply at once, and
    // nothing of this frame is touched after that (the slots hold only the shared record).
    const auto received = std::make_shared<Received>();
    // A host's "no limit" (the largest number) still leaves room for the one byte past it.
    const qint64 maxBytes = std::clamp<qint64>(limits_.maxBodyBytes, 0, std::numeric_limits<qint64>::max() - 1);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, received, maxBytes] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (!received->tooLarge && length.isValid() && length.toLongLong() > maxBytes) {
            received->tooLarge = true;
            raw->abort();
        }
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, received, maxBytes] {
        if (received->tooLarge)
            return;
        received->take(*raw, maxBytes);
        if (received->tooLarge)
            raw->abort();
    });
    // A server that sends a byte now and then is never silent long enough for the transfer
    // time-out; the deadline ends it the same way, as an aborted transfer.
    auto *deadline = new QTimer(raw);
    deadline->setSingleShot(true);
    // Never early: a coarse timer may fire 5 % before its time.
    deadline->setTimerType(Qt::PreciseTimer);
    QObject::connect(deadline, &QTimer::timeout, raw, [raw] { raw->abort(); });
    QObject::connect(raw, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(limits_.deadline);

    co_await ReplyFinished(raw);
    if (!reply)
        throw TransportError("request was dropped");
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply.data(),
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    if (!received->tooLarge && reply->isOpen()) {
        // An aborted or timed-out reply is closed; reading it would only make Qt print a warning.
        received->take(*reply, maxBytes);
    }
    if (received->tooLarge) {
        // A status answer whose body was cut off: the readers decide what that means.
        HttpResponse response = headersOf(*reply, std::move(received->body));
        response.body.truncate(maxBytes);
        response.tooLarge = true;
        co_return response;
    }
    co_return responseOf(*reply, std::move(received->body));
}

} // namespace zuno
