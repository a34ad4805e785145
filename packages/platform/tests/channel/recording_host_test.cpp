/*
 * Works a RecordingHost from both ends of the result channel. A MethodChannel on the host's module
 * messenger plays the module and sends calls the host logs and answers; callModule goes the other
 * way, into the handler set on that channel. A failure on either side has to come out of runTask
 * as an exception at the caller.
 */
#include "support/recording_host.h"

#include "support/async.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::RecordingHost;
using zuno::test::runTask;

namespace {

// Other packages' tests stand on this host; these pin what they rely on.
TEST(RecordingHostTest, RecordsCallsAndAnswersReceiveResultAsTold)
{
    RecordingHost host;
    MethodChannel module(kResultChannelName, host.moduleMessenger());

    EXPECT_EQ(runTask(module.invokeMethod("receiveResult", QString("{\"a\":1}"))), QVariant());

    host.answerReceiveResultWith(RecordingHost::ResultAnswer::Error);
    try {
        runTask(module.invokeMethod("receiveResult", QString("second")));
        ADD_FAILURE() << "no error";
    } catch (const PlatformError &e) {
        EXPECT_EQ(e.code(), "host-error");
    }

    host.answerReceiveResultWith(RecordingHost::ResultAnswer::NoHandler);
    EXPECT_THROW(runTask(module.invokeMethod("receiveResult", QString("third"))), MissingHandlerError);
    EXPECT_EQ(runTask(module.invokeMethod("other", 5LL)), QVariant());

    // A call is logged even when it is answered with an error or has no handler, so three
    // receiveResult calls plus "other" make 4, with "other" at index 3.
    ASSERT_EQ(host.calls().size(), 4u);
    EXPECT_EQ(host.calls()[3].method, "other");
    EXPECT_EQ(host.calls()[3].argument, 5LL);
    EXPECT_EQ(host.argumentsOf("receiveResult"), (QVariantList{"{\"a\":1}", "second", "third"}));
}

TEST(RecordingHostTest, CallsTheModuleAndCountsPops)
{
    RecordingHost host;
    EXPECT_THROW(runTask(host.callModule("getResult", QString("{}"))), MissingHandlerError);

    MethodChannel module(kResultChannelName, host.moduleMessenger());
    module.setMethodCallHandler([](MethodCall call) -> QCoro::Task<QVariant> {
        if (call.argument.toString().isEmpty())
            throw GeneralFailure("empty configuration");
        co_return {};
    });
    EXPECT_EQ(runTask(host.callModule("getResult", QString("{}"))), QVariant());
    try {
        runTask(host.callModule("getResult", QString()));
        ADD_FAILURE() << "no error";
    } catch (const PlatformError &e) {
        EXPECT_EQ(e.message(), "empty configuration");
    }
    // The log holds what the module sends to the host; the callModule calls above run the other
    // way and leave it empty.
    EXPECT_TRUE(host.calls().empty());

    HostPlatform &platform = host.platform();
    platform.popModuleScreen();
    platform.popModuleScreen();
    EXPECT_EQ(host.popCount(), 2);
}

} // namespace
