/*
 * Exercises a reactive state container: providers describe how a value is built, a Container holds
 * the built values, and notifiers replace them. Builds, clean-ups and resumed coroutines record
 * what they did in namespace-scope counters and strings, which the tests compare with the expected
 * number of runs or outcome. A typical test listens to a provider to build it and keep it alive,
 * changes a source through its notifier, calls flush() so dependents rebuild, and then reads the
 * result. Asynchronous cases park a coroutine on a Gate and open it at a chosen moment, which
 * fixes the order in which builds, operations and disposals end. Disposal of unwatched holders is
 * driven by processEvents(), which ends the current turn.
 */
#include "state/state.h"

#include "support/async.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <utility>

using namespace zuno;
using zuno::test::Gate;
using zuno::test::processEvents;

namespace {

struct Settings
{
    // The default comparison covers both fields, yet a notifier does not use it to suppress
    // updates; replaceWithSame() exists to show that.
    QString userId;
    int volume = 0;
    bool operator==(const Settings &) const = default;
};

class SettingsNotifier : public Notifier<Settings>
{
public:
    Settings build() override { return {QStringLiteral("u1"), 5}; }
    // State is replaced as a whole, so each setter copies the field it does not change from the
    // current state. Omitting that copy would reset the other field and make selections on it
    // fire.
    void setUser(QString id) { setState({std::move(id), state().volume}); }
    void setVolume(int v) { setState({state().userId, v}); }
    void replaceWithSame() { setState(state()); }
};

inline const auto settingsProvider = NotifierProvider<SettingsNotifier>::keepAlive("settingsProvider");

// These counters live as long as the process, not the container, so they carry over between tests
// unless they are reset. SetUp() does that for these three; counters declared further down are
// reset by the tests that use them.
int watchBuilds = 0;
int readBuilds = 0;
int selectBuilds = 0;

inline const auto watchingProvider = Provider<int>::autoDispose("watchingProvider", [](Ref ref) {
    ++watchBuilds;
    return ref.watch(settingsProvider).volume;
});
// Differs from watchingProvider only in using read, which takes the value once and registers no
// dependency, so a later volume change neither rebuilds this holder nor updates its value.
inline const auto readingProvider = Provider<int>::autoDispose("readingProvider", [](Ref ref) {
    ++readBuilds;
    return ref.read(settingsProvider).volume;
});
// Depends on one field of the settings rather than the whole struct: a new Settings with the same
// userId does not cause a rebuild.
inline const auto selectingProvider = Provider<QString>::autoDispose("selectingProvider", [](Ref ref) {
    ++selectBuilds;
    return ref.watch(settingsProvider.select(&Settings::userId));
});

class StateTest : public ::testing::Test
{
protected:
    void SetUp() override { watchBuilds = readBuilds = selectBuilds = 0; }
    // GoogleTest constructs a new fixture for each test, so every test starts with an empty
    // container and settings that build to user u1 and volume 5.
    Container container;
};

TEST_F(StateTest, WatchRecomputesReadDoesNotSelectOnlyOnChangedField)
{
    // The returned subscriptions must be kept in variables: they hold the auto-disposed holders
    // alive for the test. Listening also builds each holder at once, hence the counts of 1 before
    // anything changes.
    auto keepWatching = container.listen(watchingProvider, [](int) {});
    auto keepReading = container.listen(readingProvider, [](int) {});
    auto keepSelecting = container.listen(selectingProvider, [](const QString &) {});
    ASSERT_EQ(watchBuilds, 1);
    ASSERT_EQ(readBuilds, 1);
    ASSERT_EQ(selectBuilds, 1);

    // Settings go from {u1, 5} to {u1, 9}. The watcher rebuilds to 9, the reader keeps the 5 it
    // took when it was built, and the selector sees u1 again and stays as it is.
    container.read(settingsProvider.notifier())->setVolume(9);
    container.flush();
    EXPECT_EQ(container.read(watchingProvider), 9);
    EXPECT_EQ(container.read(readingProvider), 5) << "a read is not a dependency";
    EXPECT_EQ(watchBuilds, 2);
    EXPECT_EQ(readBuilds, 1);
    EXPECT_EQ(selectBuilds, 1) << "the selected field did not change";

    container.read(settingsProvider.notifier())->setUser(QStringLiteral("u2"));
    container.flush();
    EXPECT_EQ(container.read(selectingProvider), QStringLiteral("u2"));
    EXPECT_EQ(selectBuilds, 2);
}

TEST_F(StateTest, NotifierReplacementNotifiesEvenWhenEqual)
{
    int calls = 0;
    auto sub = container.listen(settingsProvider, [&](const Settings &) { ++calls; });
    // There is no flush between the two replacements or before the check, so the count of 2 also
    // shows that a direct listener on a notifier is told within setState() and that the two
    // updates are not merged.
    container.read(settingsProvider.notifier())->replaceWithSame();
    container.read(settingsProvider.notifier())->replaceWithSame();
    EXPECT_EQ(calls, 2);
}

TEST_F(StateTest, ListenReportsChangesUntilClosed)
{
    std::vector<int> seen;
    // The final true asks for an immediate first call, which supplies the 5 at the head of the
    // expected list. Then 6 and 7 arrive as changes, while 8 is set after close() and must not
    // appear.
    auto sub = container.listen(
        settingsProvider.select(&Settings::volume), [&](int v) { seen.push_back(v); }, true);
    auto notifier = container.read(settingsProvider.notifier());
    notifier->setVolume(6);
    notifier->setUser(QStringLiteral("x")); // volume unchanged: not reported
    notifier->setVolume(7);
    sub.close();
    notifier->setVolume(8);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
}

// ---- asynchronous holders -----------------------------------------------------------------

Gate *currentGate = nullptr;
// Numbers the builds of userFetchProvider. The number becomes part of the result, so "u1#2" tells
// both which user was fetched and which build produced it.
int fetches = 0;

inline const auto userFetchProvider =
    FutureProvider<QString>::autoDispose("userFetchProvider", [](Ref ref) -> QCoro::Task<QString> {
        // The watch comes before the wait, while this build is still the current one, so a change
        // of user during the wait starts a new build.
        const QString user = ref.watch(settingsProvider.select(&Settings::userId));
        // Taken before the wait and kept in a local, so a build that resumes late still reports
        // its own number and not that of a newer build.
        const int n = ++fetches;
        // The pointer is read when the build gets here, so a build stays tied to the gate that was
        // current at its start. Tests can therefore repoint currentGate for the next build without
        // releasing the previous one.
        co_await currentGate->wait();
        co_return user + QStringLiteral("#") + QString::number(n);
    });

TEST_F(StateTest, RefreshKeepsPreviousDataReloadShowsLoading)
{
    Gate first;
    currentGate = &first;
    fetches = 0;
    std::vector<AsyncValue<QString>> states;
    auto sub = container.listen(userFetchProvider, [&](const AsyncValue<QString> &v) { states.push_back(v); });
    EXPECT_TRUE(container.read(userFetchProvider).isLoading());
    first.open();
    ASSERT_EQ(*container.read(userFetchProvider).valueOrNull(), QStringLiteral("u1#1"));

    Gate second;
    currentGate = &second;
    // Invalidating reruns the build though no dependency changed. This counts as a refresh: the
    // holder is loading again but keeps the old "u1#1" beside that state.
    container.invalidate(userFetchProvider);
    container.flush();
    auto refreshing = container.read(userFetchProvider);
    EXPECT_TRUE(refreshing.isLoading());
    EXPECT_TRUE(refreshing.isRefreshing());
    ASSERT_TRUE(refreshing.hasValue());
    EXPECT_EQ(*refreshing.valueOrNull(), QStringLiteral("u1#1"));
    // With both a previous value and a running load, when() has to choose the data branch; the
    // "loading" text would mean that a refresh hides what is already there.
    EXPECT_EQ(refreshing.when([](const QString &v) { return v; }, [](auto) { return QStringLiteral("error"); },
                              [] { return QStringLiteral("loading"); }),
              QStringLiteral("u1#1"));
    second.open();
    EXPECT_EQ(*container.read(userFetchProvider).valueOrNull(), QStringLiteral("u1#2"));

    Gate third;
    currentGate = &third;
    // This time the rebuild comes from a dependency. The old data belonged to user u1, so it is
    // not carried over, and the third build yields "u9#3".
    container.read(settingsProvider.notifier())->setUser(QStringLiteral("u9"));
    container.flush();
    auto reloading = container.read(userFetchProvider);
    EXPECT_TRUE(reloading.isLoading());
    EXPECT_FALSE(reloading.hasValue()) << "a reload after a changed dependency shows loading";
    third.open();
    EXPECT_EQ(*container.read(userFetchProvider).valueOrNull(), QStringLiteral("u9#3"));
    // The gates are locals of this test, so the global pointer is cleared before it can dangle
    // into a later test.
    currentGate = nullptr;
}

TEST_F(StateTest, StaleResultAfterRebuildIsDropped)
{
    Gate slow;
    currentGate = &slow;
    fetches = 0;
    // Starts build 1 for user u1, which is now parked on `slow`. The gate is switched only after
    // this line, so that build 2 waits on a different one and can finish first.
    auto sub = container.listen(userFetchProvider, [](const AsyncValue<QString> &) {});
    Gate fast;
    currentGate = &fast;
    container.read(settingsProvider.notifier())->setUser(QStringLiteral("u2"));
    container.flush(); // second build waits on `fast`
    fast.open();
    // Build 2 carries user u2 and number 2. Had the late build 1 been accepted afterwards, the
    // value would turn into "u1#1".
    EXPECT_EQ(*container.read(userFetchProvider).valueOrNull(), QStringLiteral("u2#2"));
    slow.open(); // the first build ends last: its result must not win
    EXPECT_EQ(*container.read(userFetchProvider).valueOrNull(), QStringLiteral("u2#2"));
    currentGate = nullptr;
}

// Records what the coroutine met after its wait. With the holder gone there is no state left to
// inspect, so the outcome has to leave the coroutine through a variable outside the container.
QString afterWait;
inline const auto touchesRefAfterWaitProvider =
    FutureProvider<int>::autoDispose("touchesRefAfterWaitProvider", [](Ref ref) -> QCoro::Task<int> {
        // Nothing is watched or read before the wait, so the first use of the Ref happens after
        // the disposal.
        co_await currentGate->wait();
        // The holder is gone by now: the Ref must fail in a defined way.
        try {
            afterWait = ref.read(settingsProvider).userId;
        } catch (const StaleRefError &) {
            afterWait = QStringLiteral("stale");
        }
        co_return 1;
    });

TEST_F(StateTest, HolderDisposedWhileItsRequestIsInFlight)
{
    Gate gate;
    currentGate = &gate;
    afterWait.clear();
    {
        // The subscription lives only in this block. Its end leaves the holder without a listener
        // while its coroutine is still parked on the gate, and processEvents() then lets the
        // disposal happen.
        auto sub = container.listen(touchesRefAfterWaitProvider, [](const AsyncValue<int> &) {});
        EXPECT_TRUE(container.exists(touchesRefAfterWaitProvider));
    }
    processEvents();
    EXPECT_FALSE(container.exists(touchesRefAfterWaitProvider));
    gate.open();
    EXPECT_EQ(afterWait, QStringLiteral("stale"));
    currentGate = nullptr;
}

// A build that resumes after its holder went still reaches what it was started with: the family
// key it took by reference, and the members of its notifier.
QString keyAfterWait;
inline const auto keyedFetchFamily = FutureProviderFamily<QString, QString>::autoDispose(
    "keyedFetch", [](Ref, const QString &key) -> QCoro::Task<QString> {
        co_await currentGate->wait();
        // The coroutine frame stores only the reference, not a copy of the string. Reading it here
        // works only if the key it refers to is kept alive until the body ends, even after the
        // holder was disposed.
        keyAfterWait = key;
        co_return key;
    });

class SlowLoader : public AsyncNotifier<QString>
{
public:
    QCoro::Task<QString> build() override
    {
        co_await currentGate->wait();
        // Reaches the member through `this` after the wait. The build takes no guard of its own,
        // so the notifier has to be kept alive for it while the coroutine is suspended.
        keyAfterWait = label;
        co_return label;
    }
    QString label = QStringLiteral("loader");
};
inline const auto slowLoaderProvider = AsyncNotifierProvider<SlowLoader>::autoDispose("slowLoaderProvider");

TEST_F(StateTest, BuildResumingAfterItsHolderWentKeepsItsKeyAndNotifier)
{
    // Runs the same steps for a family member and for a plain provider: listen, drop the
    // subscription, dispose, then resume. The gate is opened before the lambda returns, so no
    // coroutine is left waiting on a destroyed local. The checks inside use EXPECT because ASSERT
    // macros cannot be used in a function that returns a value.
    const auto disposeThenResume = [&](const auto &holder) {
        Gate gate;
        currentGate = &gate;
        keyAfterWait.clear();
        {
            auto sub = container.listen(holder, [](const auto &) {});
        }
        processEvents();
        EXPECT_FALSE(container.exists(holder));
        gate.open();
        currentGate = nullptr;
        return keyAfterWait;
    };
    EXPECT_EQ(disposeThenResume(keyedFetchFamily(QStringLiteral("video.mp4"))), QStringLiteral("video.mp4"));
    EXPECT_EQ(disposeThenResume(slowLoaderProvider), QStringLiteral("loader"));
}

// ---- disposal -----------------------------------------------------------------------------

int cleanups = 0;
// Registers a clean-up on each build, so `cleanups` counts how often a built value was torn down,
// by rebuild or by disposal. keptProvider adds to the same counter.
inline const auto disposableProvider = Provider<int>::autoDispose("disposableProvider", [](Ref ref) {
    ref.onDispose([] { ++cleanups; });
    return 1;
});
inline const auto keptProvider = Provider<int>::keepAlive("keptProvider", [](Ref ref) {
    ref.onDispose([] { ++cleanups; });
    return 2;
});
// Watching is enough to keep disposableProvider alive without any listener of its own, and losing
// this watcher is enough to let it go.
inline const auto dependentProvider =
    Provider<int>::autoDispose("dependentProvider", [](Ref ref) { return ref.watch(disposableProvider) + 10; });

TEST_F(StateTest, AutoDisposalAtEndOfTurnRunsCleanUpKeepAliveSurvives)
{
    cleanups = 0;
    // Asked twice on purpose: if the first call created the holder, the second would return true.
    EXPECT_FALSE(container.exists(disposableProvider)) << "exists does not create";
    EXPECT_FALSE(container.exists(disposableProvider));
    {
        // Listening to the dependent builds what it watches as well, so disposableProvider now
        // exists although the test never asked for it.
        auto sub = container.listen(dependentProvider, [](int) {});
        EXPECT_TRUE(container.exists(disposableProvider));
        EXPECT_EQ(container.read(keptProvider), 2);
    }
    // Still alive until the end of this turn.
    EXPECT_TRUE(container.exists(dependentProvider));
    EXPECT_TRUE(container.exists(disposableProvider));
    // One turn takes down the whole chain: the dependent goes for lack of listeners, then the
    // holder that only it watched.
    processEvents();
    EXPECT_FALSE(container.exists(dependentProvider));
    EXPECT_FALSE(container.exists(disposableProvider)) << "its only watcher went";
    // Just one clean-up: dependentProvider registers none, and keptProvider, which feeds the same
    // counter, is still alive.
    EXPECT_EQ(cleanups, 1);
    EXPECT_TRUE(container.exists(keptProvider));
}

TEST_F(StateTest, WatcherThatReturnsInTheSameTurnKeepsTheHolder)
{
    cleanups = 0;
    {
        auto sub = container.listen(disposableProvider, [](int) {});
    }
    // Listening again before the turn ends cancels the pending disposal. A count of 0 shows that
    // the original holder survived, since dropping it and building a new one would have run its
    // clean-up.
    auto again = container.listen(disposableProvider, [](int) {});
    processEvents();
    EXPECT_TRUE(container.exists(disposableProvider));
    EXPECT_EQ(cleanups, 0);
}

TEST_F(StateTest, ContainerDestructionRunsCleanUpOfEveryHolder)
{
    cleanups = 0;
    {
        Container local;
        local.read(keptProvider);
        auto sub = local.listen(disposableProvider, [](int) {});
        // The subscription outlives the container: closing it later must be harmless.
        Subscription escaped = std::move(sub);
        (void)escaped;
    }
    // One clean-up from each holder. No turn of the event loop runs before this check, so even the
    // auto-disposed holder gets its clean-up from the container's destruction.
    EXPECT_EQ(cleanups, 2);
}

// ---- families -----------------------------------------------------------------------------

struct Key
{
    int id = 0;
    QString name;
    bool operator==(const Key &) const = default;
    // Lists only id, whereas equality compares id and name. The keys {1, "x"} and {1, "y"} used
    // below therefore agree in every listed field and must still get separate holders. The tuple
    // is a function-local static, so the returned reference stays valid.
    static const auto &fields()
    {
        struct F
        {
            int Key::*member;
        };
        static const auto f = std::tuple{F{&Key::id}};
        return f;
    }
};

int familyBuilds = 0;
// The comma expression counts the build and then yields the value, keeping the family bodies to a
// single return statement.
inline const auto byIntFamily =
    ProviderFamily<int, int>::autoDispose("byInt", [](Ref, const int &id) { return ++familyBuilds, id * 2; });
inline const auto byTextFamily = ProviderFamily<QString, QString>::autoDispose(
    "byText", [](Ref, const QString &s) { return ++familyBuilds, s + s; });
inline const auto byRecordFamily =
    ProviderFamily<QString, Key>::autoDispose("byRecord", [](Ref, const Key &k) { return ++familyBuilds, k.name; });
using IndexKey = std::pair<int, std::optional<int>>;
// The fallback of -100 keeps an absent second part distinct from a present 0: {3, nullopt} gives 3
// - 100 = -97, while {3, 0} gives 3.
inline const auto byPairFamily = ProviderFamily<int, IndexKey>::autoDispose(
    "byPair", [](Ref, const IndexKey &k) { return ++familyBuilds, k.first + k.second.value_or(-100); });

// Listens twice with an equal key and once with another, expecting one build and then a second.
// Neither key may already have a live holder in the container, or fewer builds would be counted.
// The three subscriptions last until the function returns, so no holder is dropped between the
// steps.
template <class F, class A, class B>
void expectOneHolderPerEqualKey(Container &container, const F &family, A equalKey, B otherKey)
{
    familyBuilds = 0;
    auto a = container.listen(family(equalKey), [](const auto &) {});
    auto b = container.listen(family(equalKey), [](const auto &) {});
    EXPECT_EQ(familyBuilds, 1) << "equal keys share one holder";
    auto c = container.listen(family(otherKey), [](const auto &) {});
    EXPECT_EQ(familyBuilds, 2);
}

TEST_F(StateTest, FamiliesAreKeyedByValue)
{
    expectOneHolderPerEqualKey(container, byIntFamily, 7, 8);
    // The helper's subscriptions are closed by now; the read yields 7 * 2 = 14.
    EXPECT_EQ(container.read(byIntFamily(7)), 14);
    expectOneHolderPerEqualKey(container, byTextFamily, QStringLiteral("ab"), QStringLiteral("ba"));
    expectOneHolderPerEqualKey(container, byRecordFamily, Key{1, QStringLiteral("x")}, Key{1, QStringLiteral("y")});
    expectOneHolderPerEqualKey(container, byPairFamily, IndexKey{3, std::nullopt}, IndexKey{3, 0});
    EXPECT_EQ(container.read(byPairFamily(IndexKey{3, std::nullopt})), -97);
    EXPECT_EQ(container.read(byPairFamily(IndexKey{3, 4})), 7);
}

class Counter : public FamilyNotifier<Notifier<int>, int>
{
public:
    // The starting state is the family key itself, so a wrong or missing key shows directly in the
    // value.
    int build() override { return arg(); }
    void increment() { setState(state() + 1); }
};
inline const auto counterFamily = NotifierProviderFamily<Counter>::autoDispose("counterFamily");

TEST_F(StateTest, FamilyNotifiersGetTheirKey)
{
    auto sub = container.listen(counterFamily(10), [](int) {});
    container.read(counterFamily(10).notifier())->increment();
    // Key 10 was incremented to 11, while key 20 gets a holder of its own that starts at 20,
    // untouched by that increment.
    EXPECT_EQ(container.read(counterFamily(10)), 11);
    EXPECT_EQ(container.read(counterFamily(20)), 20);
}

// ---- notifiers used after their holder went ------------------------------------------------

class Slow : public Notifier<int>
{
public:
    int build() override { return 0; }
    // Takes the gate by reference, so the caller's gate must outlive the wait. The two flags
    // record which way the later Ref access went: touchedAfterDisposal is set only if the read
    // returned, staleSeen only if it threw StaleRefError.
    QCoro::Task<void> bump(Gate &gate)
    {
        auto self = guard(this);
        co_await gate.wait();
        setState(state() + 1); // a no-op once the holder is gone
        try {
            ref().read(settingsProvider);
            touchedAfterDisposal = true;
        } catch (const StaleRefError &) {
            staleSeen = true;
        }
    }
    bool touchedAfterDisposal = false;
    bool staleSeen = false;
};
inline const auto slowProvider = NotifierProvider<Slow>::autoDispose("slowProvider");

TEST_F(StateTest, NotifierOperationOutlivingItsHolderIsHarmless)
{
    Gate gate;
    // Declared outside the block so that the test still owns the notifier after its holder is gone
    // and can look at its flags.
    std::shared_ptr<Slow> notifier;
    {
        auto sub = container.listen(slowProvider, [](int) {});
        notifier = container.read(slowProvider.notifier());
        // The returned task is dropped on purpose. QCoro tasks start at once, so the operation has
        // already run up to its wait and continues when the gate opens.
        notifier->bump(gate);
    }
    processEvents();
    ASSERT_FALSE(container.exists(slowProvider));
    gate.open();
    EXPECT_TRUE(notifier->staleSeen);
    EXPECT_FALSE(notifier->touchedAfterDisposal);
    EXPECT_EQ(notifier->state(), 1);
}

// ---- scopes -------------------------------------------------------------------------------

inline const auto templateNameProvider = Provider<QString>::scoped("templateNameProvider");
// Declares templateNameProvider in dependsOn as well as watching it. That declaration ties the
// title to the scope: each child container that overrides the name gets its own title instead of
// sharing the parent's.
inline const auto titleProvider =
    Provider<QString>::autoDispose("titleProvider", dependsOn(templateNameProvider),
                                   [](Ref ref) { return ref.watch(templateNameProvider).toUpper(); });

TEST_F(StateTest, NestedScopeGivesAHolderAValueForPartOfTheTree)
{
    Container first(container, {templateNameProvider.overrideWithValue(QStringLiteral("core"))});
    Container second(container, {templateNameProvider.overrideWithValue(QStringLiteral("legs"))});
    EXPECT_EQ(first.read(titleProvider), QStringLiteral("CORE"));
    EXPECT_EQ(second.read(titleProvider), QStringLiteral("LEGS"));
    // Holders that do not depend on the scope's holder are shared with the parent.
    EXPECT_EQ(first.read(settingsProvider).volume, 5);
    // Written through one child and read through the other: settingsProvider depends on nothing
    // scoped, so both reach the single holder in the parent.
    first.read(settingsProvider.notifier())->setVolume(1);
    EXPECT_EQ(second.read(settingsProvider).volume, 1);

    EXPECT_THROW(container.read(templateNameProvider), ScopeError);
    EXPECT_THROW(container.read(titleProvider), ScopeError) << "the scope's failure reaches the watcher";
}

// ---- failures -----------------------------------------------------------------------------

inline const auto failingProvider =
    Provider<int>::autoDispose("failingProvider", [](Ref) -> int { throw GeneralFailure(QStringLiteral("bad")); });
inline const auto failingFutureProvider =
    FutureProvider<int>::autoDispose("failingFutureProvider", [](Ref) -> QCoro::Task<int> {
        throw GeneralFailure(QStringLiteral("late"));
        // Execution never gets here, but a co_return in the body is what makes the lambda a
        // coroutine. Without it the exception would leave the call directly instead of being
        // stored in the returned task.
        co_return 0;
    });

TEST_F(StateTest, FailuresReachReadersAndAsyncErrorState)
{
    EXPECT_THROW(container.read(failingProvider), GeneralFailure);
    auto sub = container.listen(failingFutureProvider, [](const AsyncValue<int> &) {});
    // Reading the asynchronous holder does not throw; the failure is part of its AsyncValue,
    // unlike failingProvider, whose exception reaches the reader.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return container.read(failingFutureProvider).hasError(); }));
    EXPECT_EQ(container.read(failingFutureProvider).errorText(), QStringLiteral("late"));
}

class Source : public Notifier<int>
{
public:
    int build() override { return 1; }
    void set(int v) { setState(v); }
};
inline const auto sourceProvider = NotifierProvider<Source>::autoDispose("sourceProvider");
// The middle of a chain from sourceProvider to doubledProvider. The watch comes before the throw,
// so the dependency is registered even by a build that fails, and a later valid source value can
// trigger the recovery.
inline const auto strictProvider = Provider<int>::autoDispose("strictProvider", [](Ref ref) {
    const int v = ref.watch(sourceProvider);
    if (v < 0)
        throw GeneralFailure(QStringLiteral("negative"));
    return v;
});
inline const auto doubledProvider =
    Provider<int>::autoDispose("doubledProvider", [](Ref ref) { return ref.watch(strictProvider) * 2; });

TEST_F(StateTest, WatcherOfAFailingHolderRecoversWithIt)
{
    std::vector<int> seen;
    // No immediate call is requested, so the initial 1 * 2 = 2 is not recorded. The -1 brings a
    // failure and no value, and 4 brings 8, the only entry expected.
    auto sub = container.listen(doubledProvider, [&](int v) { seen.push_back(v); });
    auto source = container.read(sourceProvider.notifier());
    source->set(-1);
    container.flush();
    EXPECT_THROW(container.read(doubledProvider), GeneralFailure) << "the failure reaches the watcher";
    source->set(4);
    container.flush();
    EXPECT_EQ(container.read(doubledProvider), 8) << "and so does the recovery";
    EXPECT_EQ(seen, (std::vector<int>{8}));
}

// A listener hears of an error state alike whether the holder is in it when the listener comes
// (fireImmediately) or goes into it later: never as an exception thrown into the caller, and
// with onError as the error, each time.
TEST_F(StateTest, ListenersHearOfAnErrorStateAlikeAtOnceAndLater)
{
    for (const bool withOnError : {false, true}) {
        SCOPED_TRACE(withOnError ? "with onError" : "without onError");
        auto source = container.read(sourceProvider.notifier());
        // The source is auto-disposed and nothing watches it yet, so this listener keeps the
        // holder, and the -1 set next, alive until doubledProvider is built.
        auto keepSource = container.listen(sourceProvider, [](int) {});
        source->set(-1);
        container.flush();

        std::vector<QString> heard;
        ListenError onError;
        if (withOnError)
            onError = [&](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const GeneralFailure &) {
                    heard.push_back(QStringLiteral("failure"));
                }
            };
        // An optional lets the subscription be created inside EXPECT_NO_THROW and still live on
        // after that macro's own scope ends.
        std::optional<Subscription> sub;
        EXPECT_NO_THROW(sub.emplace(container.listen(
            doubledProvider, [&](int v) { heard.push_back(QString::number(v)); }, onError, true)));
        // The holder is already failing at -1 when the listener arrives. With onError that gives
        // "failure" at once, then 3 gives 6, -2 gives another "failure" and 5 gives 10. Without
        // onError only 6 and 10 are heard.
        for (const int next : {3, -2, 5}) {
            source->set(next);
            container.flush();
        }
        const std::vector<QString> expected =
            withOnError ? std::vector<QString>{QStringLiteral("failure"), QStringLiteral("6"),
                                               QStringLiteral("failure"), QStringLiteral("10")}
                        : std::vector<QString>{QStringLiteral("6"), QStringLiteral("10")};
        EXPECT_EQ(heard, expected);
        sub.reset();
        // Both passes share one container, so the source leaves this pass at its starting value.
        source->set(1);
        container.flush();
    }
}

// A listener that throws when told at once leaves no listener behind: its holder goes as soon as
// nothing else watches it.
TEST_F(StateTest, AListenerThrowingAtOnceLeavesNoListener)
{
    // The provider builds without trouble here; the exception is the listener's own, thrown during
    // the immediate call, and it does reach the caller of listen().
    EXPECT_THROW((void)container.listen(
                     doubledProvider, [](int) { throw GeneralFailure(QStringLiteral("listener")); }, true),
                 GeneralFailure);
    container.flush();
    EXPECT_FALSE(container.exists(doubledProvider));
}

// ---- operations and builds ----------------------------------------------------------------

// A notifier per user: an operation that started for one user ends after the holder rebuilt for
// another.
class Basket : public Notifier<QString>
{
public:
    QString build() override
    {
        return ref().watch(settingsProvider.select(&Settings::userId)) + QStringLiteral(":empty");
    }
    QCoro::Task<void> fill(Gate &gate)
    {
        auto self = guard(this);
        // The user is taken from the state before the wait: "u1:empty" gives "u1". A write that
        // wrongly got through after a rebuild would therefore show up as "u1:filled".
        const QString user = state().section(QLatin1Char(':'), 0, 0);
        co_await gate.wait();
        setState(user + QStringLiteral(":filled"));
    }
};
inline const auto basketProvider = NotifierProvider<Basket>::autoDispose("basketProvider");

class AsyncBasket : public AsyncNotifier<QString>
{
public:
    QCoro::Task<QString> build() override
    {
        const QString user = ref().watch(settingsProvider.select(&Settings::userId));
        // Inside this class the name means the static member, not the namespace-scope pointer. The
        // double indirection lets a test switch the gate for the next build by changing its own
        // local pointer.
        co_await (*currentGate)->wait();
        co_return user + QStringLiteral(":loaded");
    }
    QCoro::Task<void> fill(Gate &gate)
    {
        auto self = guard(this);
        co_await gate.wait();
        // If this were applied to a holder whose new build is still running, it would replace the
        // loading state with data; the test looks for exactly that.
        setState(AsyncValue<QString>::data(QStringLiteral("filled")));
    }
    static Gate **currentGate;
};
Gate **AsyncBasket::currentGate = nullptr;
inline const auto asyncBasketProvider = AsyncNotifierProvider<AsyncBasket>::autoDispose("asyncBasketProvider");

TEST_F(StateTest, AnOperationThatOutlivesItsBuildChangesNothing)
{
    container.read(settingsProvider.notifier())->setUser(QStringLiteral("u1"));
    {
        auto sub = container.listen(basketProvider, [](const QString &) {});
        Gate gate;
        container.read(basketProvider.notifier())->fill(gate);
        // The operation started under u1 is still waiting when the user changes. The flush
        // completes the rebuild for u2 before the gate opens, so the operation belongs to a
        // superseded build when it resumes.
        container.read(settingsProvider.notifier())->setUser(QStringLiteral("u2"));
        container.flush();
        ASSERT_EQ(container.read(basketProvider), QStringLiteral("u2:empty"));
        gate.open();
        EXPECT_EQ(container.read(basketProvider), QStringLiteral("u2:empty")) << "user 1's operation ends in nothing";
        Gate second;
        container.read(basketProvider.notifier())->fill(second);
        second.open();
        EXPECT_EQ(container.read(basketProvider), QStringLiteral("u2:filled")) << "the new build's operations work";
    }

    // The same with an asynchronous notifier: the old operation must not cancel the new build.
    Gate firstBuild, secondBuild, operation;
    Gate *buildGate = &firstBuild;
    AsyncBasket::currentGate = &buildGate;
    auto sub = container.listen(asyncBasketProvider, [](const AsyncValue<QString> &) {});
    container.read(asyncBasketProvider.notifier())->fill(operation);
    // The first build already waits on firstBuild; only the rebuild caused by the next line picks
    // up secondBuild.
    buildGate = &secondBuild;
    container.read(settingsProvider.notifier())->setUser(QStringLiteral("u3"));
    container.flush();
    operation.open();
    EXPECT_TRUE(container.read(asyncBasketProvider).isLoading()) << "the stale operation's state is dropped";
    // The superseded build, started for u2, finishes first and must not supply the value. Only the
    // second build may, with "u3:loaded".
    firstBuild.open();
    secondBuild.open();
    EXPECT_EQ(container.read(asyncBasketProvider).requireValue(), QStringLiteral("u3:loaded"))
        << "and the new build's result is kept";
    AsyncBasket::currentGate = nullptr;
}

// A superseded build that watches after its wait: it must fail as stale, not make the current
// build depend on what it watched.
int lateWatchBuilds = 0;
QString lateWatchOutcome;
// A second provider over the same notifier class has its own holder and state, so changing the
// trigger does not touch sourceProvider. It also starts at 1, the value that makes the builds
// below wait.
inline const auto lateWatchTrigger = NotifierProvider<Source>::autoDispose("lateWatchTrigger");
class LateWatcher : public AsyncNotifier<int>
{
public:
    QCoro::Task<int> build() override
    {
        ++lateWatchBuilds;
        const int trigger = ref().watch(lateWatchTrigger);
        // Only a build that sees the initial 1 waits and then watches late. The rebuild that sees
        // 2 returns straight away, so any late watch comes from the superseded build.
        if (trigger == 1) {
            co_await (*gate)->wait();
            try {
                ref().watch(sourceProvider);
                lateWatchOutcome = QStringLiteral("watched");
            } catch (const StaleRefError &) {
                lateWatchOutcome = QStringLiteral("stale");
            }
        }
        co_return trigger;
    }
    static Gate **gate;
};
Gate **LateWatcher::gate = nullptr;
inline const auto lateWatcherProvider = AsyncNotifierProvider<LateWatcher>::autoDispose("lateWatcherProvider");
// The same scenario with a Ref passed as a parameter instead of a notifier's ref(). It shares the
// gate, counter and outcome with LateWatcher, so one check serves both.
inline const auto lateWatchFutureProvider =
    FutureProvider<int>::autoDispose("lateWatchFutureProvider", [](Ref ref) -> QCoro::Task<int> {
        ++lateWatchBuilds;
        const int trigger = ref.watch(lateWatchTrigger);
        if (trigger == 1) {
            co_await (*LateWatcher::gate)->wait();
            try {
                ref.watch(sourceProvider);
                lateWatchOutcome = QStringLiteral("watched");
            } catch (const StaleRefError &) {
                lateWatchOutcome = QStringLiteral("stale");
            }
        }
        co_return trigger;
    });

TEST_F(StateTest, AStaleBuildThatWatchesAfterItsWaitFailsAsStale)
{
    const auto check = [&](const auto &holder) {
        Gate gate;
        Gate *current = &gate;
        LateWatcher::gate = &current;
        lateWatchBuilds = 0;
        lateWatchOutcome.clear();
        // Keeps sourceProvider alive independently of the builds under test, so the later set(7)
        // changes a live holder and would trigger a rebuild if the stale watch had been recorded.
        auto keepSource = container.listen(sourceProvider, [](int) {});
        auto sub = container.listen(holder, [](const AsyncValue<int> &) {});
        container.read(lateWatchTrigger.notifier())->set(2); // rebuild while the first build waits
        container.flush();
        ASSERT_EQ(lateWatchBuilds, 2);
        gate.open();
        EXPECT_EQ(lateWatchOutcome, QStringLiteral("stale"));
        container.read(sourceProvider.notifier())->set(7);
        container.flush();
        // A dependency leaked from the stale build would make this 3.
        EXPECT_EQ(lateWatchBuilds, 2) << "the current build does not depend on what the stale one watched";
        EXPECT_EQ(container.read(holder).requireValue(), 2);
        LateWatcher::gate = nullptr;
    };
    {
        SCOPED_TRACE("asynchronous notifier");
        check(lateWatcherProvider);
    }
    // Ends the turn so that the auto-disposed trigger, left at 2, goes away and starts at 1 again.
    // Otherwise the first build of the second check would not wait and no stale watch would take
    // place.
    processEvents();
    {
        SCOPED_TRACE("future holder");
        check(lateWatchFutureProvider);
    }
}

// ---- clean-up order ---------------------------------------------------------------------------

QStringList cleanupLog;
inline const auto siblingProvider = Provider<int>::keepAlive("siblingProvider", [](Ref) { return 42; });
inline const auto readsInCleanupProvider = Provider<int>::keepAlive("readsInCleanupProvider", [](Ref ref) {
    const int trigger = ref.watch(sourceProvider);
    // Captures the Ref by value so that the clean-up can still read through it after the build
    // function has returned.
    ref.onDispose([ref] { cleanupLog << QStringLiteral("sibling %1").arg(ref.read(siblingProvider)); });
    // Placed between the two logging clean-ups, so the "last" entry proves that the sequence goes
    // on after an exception.
    ref.onDispose([] { throw GeneralFailure(QStringLiteral("clean-up failed")); });
    ref.onDispose([] { cleanupLog << QStringLiteral("last"); });
    return trigger;
});

TEST_F(StateTest, CleanUpReadsThroughItsRefOnRebuildAndDisposalAndAFailureIsContained)
{
    cleanupLog.clear();
    {
        Container doomed;
        doomed.read(siblingProvider);
        auto sub = doomed.listen(readsInCleanupProvider, [](int) {});
        // The holder watches the source, so this change forces a rebuild: the first build's
        // clean-ups run, and the second build registers its own three, which run when the
        // container is destroyed.
        doomed.read(sourceProvider.notifier())->set(3);
        doomed.flush(); // a rebuild: its clean-up reads the sibling; the throwing one is contained
        EXPECT_EQ(doomed.read(readsInCleanupProvider), 3) << "the rebuild completed";
        EXPECT_EQ(cleanupLog, (QStringList{"sibling 42", "last"}));
        cleanupLog.clear();
        // Destroyed with the kept-alive holder alive: the same clean-up, no terminate.
    }
    EXPECT_EQ(cleanupLog.size(), 2);
    // value() returns a default string for a missing index, so a log that is too short fails the
    // check instead of reading out of range.
    EXPECT_EQ(cleanupLog.value(1), QStringLiteral("last")) << "the others run after a failure";
    EXPECT_TRUE(cleanupLog.value(0) == QStringLiteral("sibling 42")) << cleanupLog.join(", ").toStdString();
}

// ---- scopes through dependencies --------------------------------------------------------------

inline const auto labelProvider =
    Provider<QString>::autoDispose("labelProvider", dependsOn(titleProvider),
                                   [](Ref ref) { return QStringLiteral("[") + ref.watch(titleProvider) + "]"; });
// Names only its direct dependency. The link to the scoped name runs through labelProvider and
// titleProvider, which is the path this family is meant to follow. For n = 2 under the "legs"
// scope the result is "[LEGS]" twice.
inline const auto labelFamily =
    ProviderFamily<QString, int>::autoDispose("labelFamily", dependsOn(labelProvider), [](Ref ref, const int &n) {
        return ref.watch(labelProvider).repeated(n);
    });

TEST_F(StateTest, AScopeIsFollowedThroughDependencies)
{
    Container core(container, {templateNameProvider.overrideWithValue(QStringLiteral("core"))});
    Container legs(container, {templateNameProvider.overrideWithValue(QStringLiteral("legs"))});
    EXPECT_EQ(core.read(labelProvider), QStringLiteral("[CORE]")) << "two levels above the scoped holder";
    EXPECT_EQ(legs.read(labelProvider), QStringLiteral("[LEGS]"));
    EXPECT_EQ(legs.read(labelFamily(2)), QStringLiteral("[LEGS][LEGS]")) << "three levels, through a family";
    EXPECT_THROW(container.read(labelProvider), ScopeError);
    // The failed reads left no listener behind, so one turn is enough to clear what the root
    // container built while trying.
    processEvents();
    EXPECT_FALSE(container.exists(titleProvider)) << "the root's failed attempt is not kept";
}

} // namespace
