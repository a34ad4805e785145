#include "net/network.h"

#include "net/reply_finished.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <algorithm>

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

} // namespace

QByteArray HttpResponse::utf8Text() const
{
    const QByteArray charset = declaredCharset(contentType);
    if (isUtf8(charset) || !QStringDecoder(charset.constData()).isValid())
        return body;
    return text().toUtf8();
}

QString HttpResponse::text() const
{
    const QByteArray charset = declaredCharset(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

Network::Network(std::chrono::milliseconds defaultTimeout) : defaultTimeout_(defaultTimeout)
{
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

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
    QNetworkRequest req(request.url);
    for (const auto &[name, value] : request.headers)
        req.setRawHeader(name, value);
    req.setTransferTimeout(static_cast<int>(request.timeout.value_or(defaultTimeout_).count()));
    // A redirect is answered as it is (a status outside 200): following one would send the key's
    // header to whatever address the server names and turn a POST into a GET.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nullptr;
    if (request.method == "GET")
        reply = manager_.get(req);
    else if (request.method == "POST")
        reply = manager_.post(req, request.body);
    else
        reply = manager_.sendCustomRequest(req, request.method, request.body);
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto &r) { return r.isNull(); }),
                   running_.end());
    running_.emplace_back(reply);
    return reply;
}

HttpResponse Network::responseOf(QNetworkReply &reply, QByteArray body)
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
    QPointer<QNetworkReply> reply = start(request);
    co_await ReplyFinished(reply.data());
    if (!reply)
        throw TransportError("request was dropped");
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply.data(),
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    // An aborted or timed-out reply is closed; reading it would only make Qt print a warning.
    QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    co_return responseOf(*reply, std::move(body));
}

} // namespace zuno
