#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "channel/scoped_messenger.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace zuno;
using zuno::test::runTask;

namespace {

// Owners of the module side of one pair, as module objects use it; the host calls "c".
class ScopedMessengerTest : public ::testing::Test
{
protected:
    InProcessMessengerPair pair;
    MethodChannel host{QStringLiteral("c"), pair.hostSide()};

    static void answerAs(ScopedMessenger &owner, const QString &name)
    {
        MethodChannel(QStringLiteral("c"), owner).setMethodCallHandler([name](MethodCall) -> QCoro::Task<QVariant> {
            co_return name;
        });
    }

    // Who answers the host now; empty when nobody handles the channel.
    QString answerer()
    {
        try {
            return runTask(host.invokeMethod(QStringLiteral("m"))).toString();
        } catch (const MissingHandlerError &) {
            return {};
        }
    }
};

TEST_F(ScopedMessengerTest, AnOwnerClearsOnlyTheHandlerThatIsStillItsOwn)
{
    // Each row: which of the two owners goes first, and who answers after each one went.
    struct Case
    {
        bool newerGoesFirst;
        QString afterFirst;
        QString afterSecond;
    };
    for (const Case &c : {Case{false, QStringLiteral("newer"), QString()}, Case{true, QString(), QString()}}) {
        SCOPED_TRACE(c.newerGoesFirst ? "newer first" : "older first");
        auto older = std::make_unique<ScopedMessenger>(pair.moduleSide());
        answerAs(*older, QStringLiteral("older"));
        auto newer = std::make_unique<ScopedMessenger>(pair.moduleSide());
        answerAs(*newer, QStringLiteral("newer"));
        EXPECT_EQ(answerer(), QStringLiteral("newer"));

        (c.newerGoesFirst ? newer : older).reset();
        EXPECT_EQ(answerer(), c.afterFirst);
        (c.newerGoesFirst ? older : newer).reset();
        EXPECT_EQ(answerer(), c.afterSecond);
    }
}

// `module = std::make_unique<...>(...)`: the new object is made before the old one goes.
TEST_F(ScopedMessengerTest, AReplacementMadeBeforeTheOldOneGoesKeepsTheChannel)
{
    auto owner = std::make_unique<ScopedMessenger>(pair.moduleSide());
    answerAs(*owner, QStringLiteral("first"));
    for (const QString &name : {QStringLiteral("second"), QStringLiteral("third")}) {
        auto next = std::make_unique<ScopedMessenger>(pair.moduleSide());
        answerAs(*next, name);
        owner = std::move(next);
        EXPECT_EQ(answerer(), name);
    }
    owner.reset();
    EXPECT_EQ(answerer(), QString());
}

TEST_F(ScopedMessengerTest, AStaleOwnersClearAndReleaseLeaveTheNewerHandler)
{
    ScopedMessenger older(pair.moduleSide());
    answerAs(older, QStringLiteral("older"));
    ScopedMessenger newer(pair.moduleSide());
    answerAs(newer, QStringLiteral("newer"));
    MethodChannel(QStringLiteral("c"), older).setMethodCallHandler({});
    older.releaseHandlers();
    EXPECT_EQ(answerer(), QStringLiteral("newer"));

    // Released handlers stay released; the owner may register again afterwards.
    newer.releaseHandlers();
    EXPECT_EQ(answerer(), QString());
    answerAs(older, QStringLiteral("older again"));
    EXPECT_EQ(answerer(), QStringLiteral("older again"));
}

// Sends pass through, and one still waiting when its owner goes gets its reply.
TEST_F(ScopedMessengerTest, ASendOutlivesItsOwner)
{
    host.setMethodCallHandler([](MethodCall call) -> QCoro::Task<QVariant> { co_return call.argument; });
    auto owner = std::make_unique<ScopedMessenger>(pair.moduleSide());
    std::optional<QVariant> reply;
    [](MethodChannel channel, std::optional<QVariant> &out) -> QCoro::Task<void> {
        out = co_await channel.invokeMethod(QStringLiteral("receiveResult"), QStringLiteral("counters"));
    }(MethodChannel(QStringLiteral("c"), *owner), reply);
    owner.reset();
    ASSERT_TRUE(zuno::test::waitUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(*reply, QStringLiteral("counters"));
}

} // namespace
