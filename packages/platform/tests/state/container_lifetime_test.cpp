// The container's own lifetime under the things pages and hosts do: a listener that ends the
// container it is told from, a scope left behind by its parent, and holders that watch each
// other. These run under AddressSanitizer; a use of freed memory fails them there.

#include "state/state.h"

#include "support/async.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zuno;
using zuno::test::Gate;
using zuno::test::processEvents;

namespace {

class Level : public Notifier<int>
{
public:
    int build() override { return 1; }
    void set(int v) { setState(v); }
};
inline const auto levelProvider = NotifierProvider<Level>::autoDispose("levelProvider");

inline const auto scopeNameProvider = Provider<QString>::scoped("scopeNameProvider");
// Lives in the scope (it depends on the scoped holder) and changes with a holder of the root.
inline const auto scopedLabelProvider =
    Provider<QString>::autoDispose("scopedLabelProvider", dependsOn(scopeNameProvider), [](Ref ref) {
        return ref.watch(scopeNameProvider) + QString::number(ref.watch(levelProvider));
    });
inline const auto rootLabelProvider = Provider<QString>::autoDispose(
    "rootLabelProvider", [](Ref ref) { return QStringLiteral("root") + QString::number(ref.watch(levelProvider)); });

std::vector<Override> namedScope(const char *name)
{
    return {scopeNameProvider.overrideWithValue(QString::fromLatin1(name))};
}

// A listener that destroys its own container while that container flushes: the flush stops
// where the container went instead of walking its freed lists. The flush comes from the event
// loop (a page's scope at the end of the turn) or is called directly; the container is a scope
// or the root (a host that ends the module from a callback).
TEST(ContainerLifetime, AListenerMayDestroyTheContainerThatFlushes)
{
    struct Case
    {
        const char *name;
        bool scope;
        bool directFlush;
    };
    const Case cases[] = {
        {"scope, flushed by the event loop", true, false},
        {"scope, flushed directly", true, true},
        {"root, flushed by the event loop", false, false},
        {"root, flushed directly", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Container root;
        std::unique_ptr<Container> owned;
        std::unique_ptr<Container> heapRoot;
        Container *target = nullptr;
        if (c.scope) {
            owned = std::make_unique<Container>(root, namedScope("core"));
            target = owned.get();
        } else {
            heapRoot = std::make_unique<Container>();
            target = heapRoot.get();
        }
        std::unique_ptr<Container> &doomed = c.scope ? owned : heapRoot;
        std::vector<QString> seen;
        const auto &watched = c.scope ? scopedLabelProvider : rootLabelProvider;
        auto subscription = target->listen(watched, [&](const QString &label) {
            seen.push_back(label);
            doomed.reset();
        });
        // The notifier lives where the label's container says; for a scope, in the root.
        auto level = target->read(levelProvider.notifier());
        level->set(2);
        if (c.directFlush)
            target->flush();
        else
            processEvents();
        EXPECT_EQ(doomed, nullptr);
        EXPECT_EQ(seen, (std::vector<QString>{c.scope ? QStringLiteral("core2") : QStringLiteral("root2")}));
        EXPECT_FALSE(subscription.active());
        level->set(3); // a late operation of the gone container's notifier changes nothing
        processEvents();
        if (c.scope) {
            EXPECT_FALSE(root.exists(levelProvider)) << "the scope's watch of the root's holder was released";
            EXPECT_EQ(root.read(rootLabelProvider), QStringLiteral("root1")) << "the root still works";
        }
    }
}

QStringList cleanupLog;

class Volume : public Notifier<int>
{
public:
    int build() override { return 7; }
};
inline const auto volumeProvider = NotifierProvider<Volume>::keepAlive("volumeProvider");
// A scoped holder whose clean-up action reads a holder of the parent through its Ref.
inline const auto scopedReaderProvider =
    Provider<QString>::autoDispose("scopedReaderProvider", dependsOn(scopeNameProvider), [](Ref ref) {
        const QString name = ref.watch(scopeNameProvider);
        ref.onDispose([ref, name]() {
            cleanupLog << name + QStringLiteral(" saw ") + QString::number(ref.read(volumeProvider)) +
                              QStringLiteral(" and ") + ref.read(rootLabelProvider);
        });
        return name;
    });

// A scope that outlives its parent (QML items going after the module's root container) is closed
// with the parent: its clean-up actions run while the parent is whole, inner scopes first, and
// nothing of the freed parent is walked afterwards.
TEST(ContainerLifetime, AScopeThatOutlivesItsParentIsClosedWithIt)
{
    cleanupLog.clear();
    auto root = std::make_unique<Container>();
    auto outer = std::make_unique<Container>(*root, namedScope("outer"));
    auto inner = std::make_unique<Container>(*outer, namedScope("inner"));
    auto keepOuter = outer->listen(scopedReaderProvider, [](const QString &) {});
    auto keepInner = inner->listen(scopedReaderProvider, [](const QString &) {});
    ASSERT_EQ(inner->read(scopedReaderProvider), QStringLiteral("inner"));

    root.reset();
    EXPECT_EQ(cleanupLog,
              (QStringList{QStringLiteral("inner saw 7 and root1"), QStringLiteral("outer saw 7 and root1")}))
        << "clean-up reads the parent's holders, even one made for it";
    EXPECT_FALSE(keepInner.active());
    EXPECT_FALSE(inner->exists(volumeProvider));
    EXPECT_THROW(inner->read(scopedReaderProvider), StaleRefError);
    EXPECT_THROW(outer->read(volumeProvider), StaleRefError) << "nothing of the parent is reached any more";
    inner->flush();
    inner.reset();
    outer.reset();
    EXPECT_EQ(cleanupLog.size(), 2) << "each clean-up ran once";
}

// A scope that goes first is forgotten by its parent, which later closes only what is left.
TEST(ContainerLifetime, AScopeThatGoesFirstIsForgottenByItsParent)
{
    cleanupLog.clear();
    Container root;
    {
        Container first(root, namedScope("first"));
        EXPECT_EQ(first.read(scopedReaderProvider), QStringLiteral("first"));
        processEvents(); // unwatched: disposed at the end of the turn
    }
    auto second = std::make_unique<Container>(root, namedScope("second"));
    auto keep = second->listen(scopedReaderProvider, [](const QString &) {});
    second.reset();
    EXPECT_EQ(cleanupLog,
              (QStringList{QStringLiteral("first saw 7 and root1"), QStringLiteral("second saw 7 and root1")}));
}

// ---- holders that watch each other --------------------------------------------------------

} // namespace

// Declared before they are defined, so that each build can name the next holder of its loop.
namespace cycles {

using IntProvider = Provider<int>::Type;
using FutureIntProvider = FutureProvider<int>::Type;

std::map<std::string, int> builds;

int count(const char *name)
{
    return ++builds[name];
}

extern const IntProvider selfProvider;
extern const IntProvider pingProvider, pongProvider;
extern const IntProvider firstProvider, secondProvider, thirdProvider;
extern const IntProvider pickerProvider, pickedProvider;
extern const FutureIntProvider askProvider, answerProvider;
Gate *answerGate = nullptr;

const IntProvider selfProvider = Provider<int>::autoDispose("selfProvider", [](Ref ref) {
    count("self");
    return ref.watch(levelProvider) + ref.watch(selfProvider);
});

const IntProvider pingProvider = Provider<int>::autoDispose("pingProvider", [](Ref ref) {
    count("ping");
    return ref.watch(pongProvider) + 1;
});
const IntProvider pongProvider = Provider<int>::autoDispose("pongProvider", [](Ref ref) {
    count("pong");
    return ref.watch(pingProvider) + ref.watch(levelProvider);
});

const IntProvider firstProvider =
    Provider<int>::autoDispose("firstProvider", [](Ref ref) { return count("first"), ref.watch(secondProvider); });
const IntProvider secondProvider =
    Provider<int>::autoDispose("secondProvider", [](Ref ref) { return count("second"), ref.watch(thirdProvider); });
const IntProvider thirdProvider =
    Provider<int>::autoDispose("thirdProvider", [](Ref ref) { return count("third"), ref.watch(firstProvider); });

// The loop closes through a selection of one field.
const IntProvider pickerProvider = Provider<int>::autoDispose("pickerProvider", [](Ref ref) {
    count("picker");
    return ref.watch(pickedProvider.select([](int v) { return v % 2; }));
});
const IntProvider pickedProvider =
    Provider<int>::autoDispose("pickedProvider", [](Ref ref) { return count("picked"), ref.watch(pickerProvider); });

// Asynchronous: the loop closes after a wait, when both holders already have a state.
const FutureIntProvider askProvider = FutureProvider<int>::autoDispose("askProvider", [](Ref ref) -> QCoro::Task<int> {
    count("ask");
    const AsyncValue<int> answer = ref.watch(answerProvider);
    co_return answer.hasValue() ? *answer.valueOrNull() : 0;
});
const FutureIntProvider answerProvider =
    FutureProvider<int>::autoDispose("answerProvider", [](Ref ref) -> QCoro::Task<int> {
        count("answer");
        co_await answerGate->wait();
        const AsyncValue<int> asked = ref.watch(askProvider);
        co_return asked.hasValue() ? *asked.valueOrNull() + 1 : 1;
    });

} // namespace cycles

namespace {

bool failsWithCycle(const std::function<void()> &read)
{
    try {
        read();
    } catch (const CycleError &) {
        return true;
    } catch (...) {
    }
    return false;
}

// A loop of watches fails cleanly, settles in that failure instead of rebuilding for ever, and
// is disposed once unwatched, whether a page listens to it or it was only read.
TEST(ContainerLifetime, HoldersThatWatchEachOtherSettleInAnErrorAndAreDisposed)
{
    using namespace cycles;
    struct Case
    {
        const char *name;
        const cycles::IntProvider &entry;
        std::function<bool(Container &)> failed;
        std::vector<const ProviderNode *> members;
    };
    const auto plain = [](const IntProvider &p) {
        return [&p](Container &c) { return failsWithCycle([&] { c.read(p); }); };
    };
    const Case cases[] = {
        {"a holder that watches itself", selfProvider, plain(selfProvider), {&selfProvider}},
        {"two holders", pingProvider, plain(pingProvider), {&pingProvider, &pongProvider}},
        {"three holders", firstProvider, plain(firstProvider), {&firstProvider, &secondProvider, &thirdProvider}},
        {"through a selection", pickerProvider, plain(pickerProvider), {&pickerProvider, &pickedProvider}},
    };
    for (const bool listened : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (listened ? ", listened to" : ", only read"));
            builds.clear();
            Container container;
            Subscription subscription;
            if (listened)
                subscription = container.listen(c.entry, [](int) {});
            EXPECT_TRUE(c.failed(container)) << "the read fails as a loop";
            processEvents();
            const auto settled = builds;
            for (int turn = 0; turn < 5; ++turn)
                processEvents();
            EXPECT_EQ(builds, settled) << "no rebuilds once settled";
            for (const auto &[name, n] : settled)
                EXPECT_LE(n, 2) << name;
            if (listened) {
                EXPECT_TRUE(c.failed(container)) << "still the loop's failure";
                container.read(levelProvider.notifier())->set(5);
                processEvents();
                EXPECT_TRUE(c.failed(container)) << "a change of an outside holder does not mend a loop";
                subscription.close();
            }
            processEvents();
            for (const ProviderNode *member : c.members)
                EXPECT_EQ(container.existing(*member), nullptr) << member->options().name << " is disposed";
        }
    }
}

TEST(ContainerLifetime, AnAsynchronousLoopSettlesInAnError)
{
    using namespace cycles;
    builds.clear();
    Gate gate;
    answerGate = &gate;
    Container container;
    std::vector<AsyncValue<int>> seen;
    {
        auto subscription = container.listen(askProvider, [&](const AsyncValue<int> &v) { seen.push_back(v); });
        processEvents();
        gate.open(); // the answer now watches the holder that watches it
        processEvents();
        const auto settled = builds;
        for (int turn = 0; turn < 5; ++turn)
            processEvents();
        EXPECT_EQ(builds, settled) << "no rebuilds once settled";
        const AsyncValue<int> answer = container.read(answerProvider);
        ASSERT_TRUE(answer.hasError());
        EXPECT_TRUE(failsWithCycle([&] { std::rethrow_exception(answer.error()); }))
            << answer.errorText().toStdString();
    }
    processEvents();
    EXPECT_FALSE(container.exists(askProvider));
    EXPECT_FALSE(container.exists(answerProvider));
    answerGate = nullptr;
}

} // namespace
