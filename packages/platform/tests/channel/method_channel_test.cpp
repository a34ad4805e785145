/*
 * Tests method calls between two MethodChannel objects joined by an in-process messenger pair,
 * mostly with the host calling and the module handling. A call is encoded, delivered to the
 * handler registered for the channel name, and its value or failure is encoded back as the reply,
 * which invokeMethod returns or throws. The tests follow that path through normal values, the
 * kinds of handler failure, missing handlers and malformed bytes. They also check that a
 * registration does not depend on the lifetime of the channel object that made it.
 */
#include "channel/channel_name.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"

#include "support/async.h"
#include "support/gate.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zuno;
using zuno::test::runTask;

namespace {

class MethodChannelTest : public ::testing::Test
{
protected:
    // Declared first because members are built in order and both channels bind to its sides.
    InProcessMessengerPair pair;
    MethodChannel module{kResultChannelName, pair.moduleSide()};
    MethodChannel host{kResultChannelName, pair.hostSide()};

    // What the host sees when it calls the module.
    PlatformError errorOf(const QString &method, const QVariant &argument = {})
    {
        try {
            runTask(host.invokeMethod(method, argument));
        } catch (const PlatformError &e) {
            return e;
        }
        // GoogleTest's ASSERT macros need a void function, so a missing error is recorded here
        // without stopping the test, and a blank PlatformError goes back to the caller.
        ADD_FAILURE() << "no error reply";
        return PlatformError({}, {});
    }
};

TEST_F(MethodChannelTest, ChannelNameIsTheBuildConstant)
{
    // Ties the constant to the macro, so that the two cannot drift apart. The suffix is checked as
    // well, since comparing them says nothing about the value they share.
    EXPECT_EQ(QString(kResultChannelName), QStringLiteral(ZUNO_RESULT_CHANNEL));
    EXPECT_TRUE(QString(kResultChannelName).endsWith("/result"));
}

TEST_F(MethodChannelTest, HandlerGetsTheCallAndItsValueIsTheReply)
{
    std::vector<MethodCall> received;
    module.setMethodCallHandler([&](MethodCall call) -> QCoro::Task<QVariant> {
        received.push_back(call);
        co_return QVariantMap{{"echo", call.argument}};
    });

    const QVariant reply = runTask(host.invokeMethod("getResult", QString("{\"apiKey\":\"k\"}")));

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "getResult");
    EXPECT_EQ(received[0].argument, QString("{\"apiKey\":\"k\"}"));
    EXPECT_EQ(reply, (QVariantMap{{"echo", QString("{\"apiKey\":\"k\"}")}}));
}

TEST_F(MethodChannelTest, HandlerFailuresBecomeErrorReplies)
{
    // Each method name picks one way to fail. Ordinary exceptions arrive with the code "error" and
    // their text as the message, while a PlatformError keeps its own code, message and details.
    // The QStringList is returned without a throw and fails later, when the reply is encoded.
    // Other names get a null value.
    module.setMethodCallHandler([](MethodCall call) -> QCoro::Task<QVariant> {
        if (call.method == "failure")
            throw GeneralFailure("assessmentId must be an integer");
        if (call.method == "exception")
            throw std::runtime_error("not JSON");
        if (call.method == "platform")
            throw PlatformError("denied", "not allowed", QVariantMap{{"why", 1LL}});
        if (call.method == "unencodable")
            co_return QStringList{"a"};
        co_return {};
    });

    const struct
    {
        const char *method;
        QString code;
        QString message;
        QVariant details;
    } cases[] = {
        {"failure", "error", "assessmentId must be an integer", {}},
        {"exception", "error", "not JSON", {}},
        {"platform", "denied", "not allowed", QVariantMap{{"why", 1LL}}},
        {"unencodable", "error", "cannot encode a value of type QStringList", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        const PlatformError error = errorOf(c.method);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.details(), c.details);
        EXPECT_EQ(errorText(std::make_exception_ptr(error)), c.message);
    }
    // The handler keeps serving after failures.
    EXPECT_EQ(runTask(host.invokeMethod("other")), QVariant());
}

TEST_F(MethodChannelTest, DetailsTheCodecCannotCarryDoNotLoseTheError)
{
    module.setMethodCallHandler([](MethodCall) -> QCoro::Task<QVariant> {
        throw PlatformError("denied", "not allowed", QStringList{"x"});
        // Not reached; it makes the lambda a coroutine, so the throw happens inside the task.
        co_return {};
    });
    const PlatformError error = errorOf("m");
    EXPECT_EQ(error.code(), "denied");
    EXPECT_EQ(error.message(), "not allowed");
    // The list cannot be encoded, so the details arrive as an invalid QVariant while the code and
    // message stay intact.
    EXPECT_FALSE(error.details().isValid());
}

TEST_F(MethodChannelTest, NoHandlerIsAMissingHandlerError)
{
    EXPECT_THROW(runTask(host.invokeMethod("getResult")), MissingHandlerError);

    module.setMethodCallHandler([](MethodCall) -> QCoro::Task<QVariant> { co_return true; });
    EXPECT_EQ(runTask(host.invokeMethod("getResult")), true);

    module.setMethodCallHandler({});
    try {
        runTask(host.invokeMethod("getResult"));
        FAIL() << "no error";
    } catch (const MissingHandlerError &e) {
        // The error names the method that was called, which helps to find the side that failed to
        // register.
        EXPECT_EQ(e.code(), "missing-handler");
        EXPECT_TRUE(e.message().contains("getResult"));
    }
}

TEST_F(MethodChannelTest, RegistrationOutlivesTheChannelObjectAndALaterOneReplacesIt)
{
    {
        // Uses the same name and messenger side as the fixture's module channel, then goes out of
        // scope. The call after the block still reaches the handler, so destroying a channel must
        // not unregister it.
        MethodChannel first(kResultChannelName, pair.moduleSide());
        first.setMethodCallHandler([](MethodCall) -> QCoro::Task<QVariant> { co_return QString("first"); });
    }
    EXPECT_EQ(runTask(host.invokeMethod("m")), QString("first"));

    MethodChannel second(kResultChannelName, pair.moduleSide());
    second.setMethodCallHandler([](MethodCall) -> QCoro::Task<QVariant> { co_return QString("second"); });
    EXPECT_EQ(runTask(host.invokeMethod("m")), QString("second"));
}

TEST_F(MethodChannelTest, MalformedCallsAndRepliesAreErrors)
{
    module.setMethodCallHandler([](MethodCall) -> QCoro::Task<QVariant> { co_return true; });

    // A peer that speaks garbage in either direction.
    const QByteArray reply = runTask(pair.hostSide().send(kResultChannelName, QByteArray("\x05\x01", 2)));
    const MethodReply decoded = decodeReply(reply);
    ASSERT_TRUE(decoded.error);
    EXPECT_EQ(decoded.error->code, "bad-call");

    // A reply begins with 0x00 for success or 0x01 for an error. 0x09 is neither, so the caller
    // gets a CodecError while decoding it.
    pair.hostSide().setMessageHandler("garbage", [](QByteArray) -> QCoro::Task<QByteArray> { co_return "\x09"; });
    MethodChannel toGarbage("garbage", pair.moduleSide());
    EXPECT_THROW(runTask(toGarbage.invokeMethod("m")), CodecError);

    // An argument the codec cannot carry fails the call before anything is sent.
    EXPECT_THROW(runTask(host.invokeMethod("m", QStringList{"a"})), CodecError);
}

TEST_F(MethodChannelTest, HandlerThatWaitsStillAnswersAfterItWasUnregistered)
{
    zuno::test::Gate gate;
    auto channel = std::make_unique<MethodChannel>(kResultChannelName, pair.moduleSide());
    channel->setMethodCallHandler([&gate](MethodCall call) -> QCoro::Task<QVariant> {
        co_await gate.wait();
        co_return call.argument;
    });

    // Shared with the coroutine started below. The optional tells "no answer yet" apart from an
    // answer that is a null QVariant.
    auto outcome = std::make_shared<std::optional<QVariant>>();
    [](auto outcome, QCoro::Task<QVariant> task) -> QCoro::Task<void> {
        *outcome = co_await task;
    }(outcome, host.invokeMethod("m", 7LL));
    // The call has to be inside the handler before the registration is removed; otherwise it could
    // find no handler at all.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return gate.waiting() == 1; }));

    // The handler object goes with its registration; the running call must not need it.
    channel->setMethodCallHandler({});
    channel.reset();
    gate.open();
    ASSERT_TRUE(zuno::test::waitUntil([&] { return outcome->has_value(); }));
    // The argument is read after the gate opens, so it has to survive in the running call and not
    // in the removed handler.
    EXPECT_EQ(**outcome, 7LL);
}

} // namespace
