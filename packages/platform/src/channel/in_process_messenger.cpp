#include "channel/in_process_messenger.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>

#include <coroutine>
#include <optional>
#include <utility>
#include <vector>

namespace zuno {

namespace detail {

// One send waiting for its reply.
struct PendingReply
{
    int to = 1; // the receiving side
    std::optional<QByteArray> reply;
    std::coroutine_handle<> waiter;
};

// What both endpoints share. Deliveries and replies in flight hold it, so it outlives whichever
// endpoint goes first; an endpoint that went is marked closed.
struct InProcessLink
{
    struct Side
    {
        bool open = true;
        QHash<QString, BinaryMessenger::Handler> handlers;
    };
    Side sides[2];
    std::vector<std::shared_ptr<PendingReply>> pending;
};

} // namespace detail

namespace {

using detail::InProcessLink;
using detail::PendingReply;

template <class F>
void later(F &&f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(f), Qt::QueuedConnection);
}

// The first answer wins; the waiting sender resumes on a later turn.
void complete(InProcessLink &link, const std::shared_ptr<PendingReply> &pending, QByteArray reply)
{
    if (pending->reply)
        return;
    pending->reply = std::move(reply);
    std::erase(link.pending, pending);
    later([pending] {
        if (auto waiter = std::exchange(pending->waiter, nullptr))
            waiter.resume();
    });
}

struct ReplyAwaiter
{
    std::shared_ptr<PendingReply> pending;
    bool await_ready() const noexcept { return pending->reply.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { pending->waiter = waiter; }
    QByteArray await_resume() { return std::move(*pending->reply); }
};

// Parameters by value: the frame owns its copy of the handler, so replacing the handler (or
// closing the endpoint) while it runs is safe.
QCoro::Task<void> respond(std::shared_ptr<InProcessLink> link, std::shared_ptr<PendingReply> pending,
                          BinaryMessenger::Handler handler, QByteArray message)
{
    QByteArray reply;
    try {
        reply = co_await handler(std::move(message));
    } catch (...) {
        // A raw handler that fails has no reply to give; the codec's error replies are the
        // MethodChannel's business.
        reply.clear();
    }
    complete(*link, pending, std::move(reply));
}

void deliver(const std::shared_ptr<InProcessLink> &link, const std::shared_ptr<PendingReply> &pending,
             const QString &channel, QByteArray message)
{
    if (pending->reply)
        return;
    const auto &side = link->sides[pending->to];
    const auto found = side.handlers.constFind(channel);
    if (!side.open || found == side.handlers.cend()) {
        complete(*link, pending, {});
        return;
    }
    respond(link, pending, found.value(), std::move(message));
}

QCoro::Task<QByteArray> sendOver(std::shared_ptr<InProcessLink> link, int from, QString channel, QByteArray message)
{
    auto pending = std::make_shared<PendingReply>();
    pending->to = 1 - from;
    link->pending.push_back(pending);
    later([link, pending, channel = std::move(channel), message = std::move(message)] {
        deliver(link, pending, channel, message);
    });
    // A named awaiter: g++ 12 destroys one built inside the co_await expression twice.
    ReplyAwaiter awaiter{pending};
    QByteArray reply = co_await awaiter;
    co_return reply;
}

class Endpoint final : public BinaryMessenger
{
public:
    Endpoint(std::shared_ptr<InProcessLink> link, int side) : link_(std::move(link)), side_(side) {}

    ~Endpoint() override
    {
        auto &side = link_->sides[side_];
        side.open = false;
        const auto handlers = std::exchange(side.handlers, {});
        // With two sides, every exchange in flight has this endpoint at one end.
        const auto pending = link_->pending;
        for (const auto &p : pending)
            complete(*link_, p, {});
    }

    QCoro::Task<QByteArray> send(QString channel, QByteArray message) override
    {
        return sendOver(link_, side_, std::move(channel), std::move(message));
    }

    void setMessageHandler(const QString &channel, Handler handler) override
    {
        auto &handlers = link_->sides[side_].handlers;
        if (handler)
            handlers.insert(channel, std::move(handler));
        else
            handlers.remove(channel);
    }

private:
    std::shared_ptr<InProcessLink> link_;
    int side_;
};

} // namespace

InProcessMessengerPair::InProcessMessengerPair()
{
    auto link = std::make_shared<InProcessLink>();
    module_ = std::make_unique<Endpoint>(link, 0);
    host_ = std::make_unique<Endpoint>(link, 1);
}

InProcessMessengerPair::~InProcessMessengerPair() = default;

BinaryMessenger &InProcessMessengerPair::moduleSide() const
{
    Q_ASSERT(module_);
    return *module_;
}

BinaryMessenger &InProcessMessengerPair::hostSide() const
{
    Q_ASSERT(host_);
    return *host_;
}

std::unique_ptr<BinaryMessenger> InProcessMessengerPair::takeModuleSide()
{
    return std::move(module_);
}

std::unique_ptr<BinaryMessenger> InProcessMessengerPair::takeHostSide()
{
    return std::move(host_);
}

} // namespace zuno
