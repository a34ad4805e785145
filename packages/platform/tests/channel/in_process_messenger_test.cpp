/*
 * Checks a pair of linked messengers, a host side and a module side, where a message sent from one
 * goes to the handler set on the other for that channel. Tests either run a send to its end with
 * runTask, or start it and watch a Started record while a Gate holds the handler. In between they
 * destroy an endpoint and check how the pending send ends. Missing handlers, throwing handlers and
 * destroyed endpoints give an empty reply at this level, and a MethodChannel call to a destroyed
 * host fails with MissingHandlerError.
 */
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"

#include "support/async.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace zuno;
using zuno::test::Gate;
using zuno::test::runTask;
using zuno::test::waitUntil;

namespace {

// A call started now and finished later, for acting while it waits.
template <class T>
struct Started
{
    std::optional<T> reply;
    std::exception_ptr error;
    // A failed call counts as done too, so a wait on this ends on either outcome.
    bool done() const { return reply.has_value() || error; }
};

template <class T>
std::shared_ptr<Started<T>> start(QCoro::Task<T> task)
{
    auto started = std::make_shared<Started<T>>();
    // The state comes in as parameters, not captures: the lambda is a temporary that is gone when
    // this statement ends, while parameters live on in the coroutine frame.
    [](std::shared_ptr<Started<T>> s, QCoro::Task<T> t) -> QCoro::Task<void> {
        try {
            s->reply = co_await t;
        } catch (...) {
            s->error = std::current_exception();
        }
    }(started, std::move(task));
    return started;
}

// A handler held at a gate until the test opens it.
BinaryMessenger::Handler gatedEcho(Gate &gate, int &entered)
{
    return [&gate, &entered](QByteArray message) -> QCoro::Task<QByteArray> {
        // Counted before the wait, so a test can tell that the message was delivered while the
        // reply is still held back. Both gate and entered are held by reference and must outlive
        // the handler.
        ++entered;
        co_await gate.wait();
        co_return message;
    };
}

TEST(InProcessMessengerTest, DeliveryIsQueuedAndTheReplyReturns)
{
    InProcessMessengerPair pair;
    bool insideSend = false;
    std::vector<bool> calledInsideSend;
    pair.hostSide().setMessageHandler("c", [&](QByteArray message) -> QCoro::Task<QByteArray> {
        calledInsideSend.push_back(insideSend);
        co_return "re:" + message;
    });

    // The flag is true just while the two sends are started, so a handler called directly from
    // within send would record true.
    insideSend = true;
    auto first = start(pair.moduleSide().send("c", "one"));
    auto second = start(pair.moduleSide().send("c", "two"));
    insideSend = false;
    EXPECT_TRUE(calledInsideSend.empty());
    EXPECT_FALSE(first->done());

    ASSERT_TRUE(waitUntil([&] { return first->done() && second->done(); }));
    EXPECT_EQ(calledInsideSend, (std::vector<bool>{false, false}));
    EXPECT_EQ(*first->reply, "re:one");
    EXPECT_EQ(*second->reply, "re:two");
}

TEST(InProcessMessengerTest, EachSideReachesOnlyTheOthersHandlersByChannel)
{
    InProcessMessengerPair pair;
    auto answer = [](QByteArray text) { return [text](QByteArray) -> QCoro::Task<QByteArray> { co_return text; }; };
    pair.moduleSide().setMessageHandler("c", answer("module"));
    pair.hostSide().setMessageHandler("c", answer("host"));
    pair.hostSide().setMessageHandler("d", answer("host d"));

    EXPECT_EQ(runTask(pair.moduleSide().send("c", "x")), "host");
    EXPECT_EQ(runTask(pair.moduleSide().send("d", "x")), "host d");
    EXPECT_EQ(runTask(pair.hostSide().send("c", "x")), "module");
    // The module side has no handler for d, and the host's own handler for d does not serve the
    // host's sends.
    EXPECT_EQ(runTask(pair.hostSide().send("d", "x")), QByteArray());

    // Setting an empty handler removes the registration.
    pair.hostSide().setMessageHandler("c", {});
    EXPECT_EQ(runTask(pair.moduleSide().send("c", "x")), QByteArray());
}

TEST(InProcessMessengerTest, FailingRawHandlerGivesAnEmptyReply)
{
    InProcessMessengerPair pair;
    pair.hostSide().setMessageHandler("c", [](QByteArray) -> QCoro::Task<QByteArray> {
        throw std::runtime_error("boom");
        // Not reached, but co_return makes the lambda a coroutine, so the exception ends up in the
        // returned task instead of leaving the call itself.
        co_return {};
    });
    EXPECT_EQ(runTask(pair.moduleSide().send("c", "x")), QByteArray());
}

TEST(InProcessMessengerTest, DestroyedEndpointEndsTheWaitWithAnEmptyReply)
{
    enum class Destroy { Receiver, ReceiverBeforeDelivery, Sender, Pair };
    for (const Destroy destroy : {Destroy::Receiver, Destroy::ReceiverBeforeDelivery, Destroy::Sender, Destroy::Pair}) {
        SCOPED_TRACE(int(destroy));
        // Declared ahead of pair, so gate and entered are destroyed after it; the handler refers
        // to both.
        Gate gate;
        int entered = 0;
        auto pair = std::make_unique<InProcessMessengerPair>();
        pair->hostSide().setMessageHandler("c", gatedEcho(gate, entered));

        auto sent = start(pair->moduleSide().send("c", "x"));
        // Without this wait the message is still queued when the host side goes, which is why
        // entered stays 0 for that case.
        if (destroy != Destroy::ReceiverBeforeDelivery) {
            ASSERT_TRUE(waitUntil([&] { return entered == 1; }));
        }

        switch (destroy) {
        case Destroy::Receiver:
        case Destroy::ReceiverBeforeDelivery:
            pair->takeHostSide().reset();
            break;
        case Destroy::Sender:
            pair->takeModuleSide().reset();
            break;
        case Destroy::Pair:
            pair.reset();
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return sent->done(); }));
        EXPECT_EQ(sent->reply, QByteArray());

        // The handler, still running, finishes into a closed link without harm.
        gate.open();
        zuno::test::processEvents();
        EXPECT_EQ(entered, destroy == Destroy::ReceiverBeforeDelivery ? 0 : 1);
    }
}

TEST(InProcessMessengerTest, MethodCallToADestroyedHostIsAMissingHandler)
{
    Gate gate;
    auto pair = std::make_unique<InProcessMessengerPair>();
    // Taken out of the pair so that the host side can be destroyed alone while the module side
    // stays usable.
    std::unique_ptr<BinaryMessenger> host = pair->takeHostSide();
    MethodChannel hostChannel("c", *host);
    hostChannel.setMethodCallHandler([&gate](MethodCall) -> QCoro::Task<QVariant> {
        co_await gate.wait();
        co_return true;
    });
    MethodChannel moduleChannel("c", pair->moduleSide());

    auto sent = start(moduleChannel.invokeMethod("receiveResult", QString("{}")));
    ASSERT_TRUE(waitUntil([&] { return gate.waiting() == 1; }));

    host.reset();
    ASSERT_TRUE(waitUntil([&] { return bool(sent->error); }));
    EXPECT_THROW(std::rethrow_exception(sent->error), MissingHandlerError);
}

} // namespace
