#pragma once

#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>

#include <coroutine>

namespace zuno {

// Awaits the end of a reply: resumes when it finishes (or is aborted) and also when it is
// destroyed without finishing, so no coroutine is left waiting for ever. Resumption is direct,
// inside the signal, never a queued call that a deleted sender would drop.
// (It has a constructor on purpose: g++ 12 destroys a brace-initialised awaiter temporary twice.)
class ReplyFinished
{
public:
    explicit ReplyFinished(QNetworkReply *reply) : reply_(reply) {}

    bool await_ready() const noexcept { return !reply_ || reply_->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto resume = [this, handle] {
            QObject::disconnect(onFinished_);
            QObject::disconnect(onDestroyed_);
            handle.resume();
        };
        onFinished_ = QObject::connect(reply_.data(), &QNetworkReply::finished, resume);
        onDestroyed_ = QObject::connect(reply_.data(), &QObject::destroyed, resume);
    }
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection onFinished_;
    QMetaObject::Connection onDestroyed_;
};

} // namespace zuno
