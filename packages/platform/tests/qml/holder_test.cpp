/*
 * Checks how providers reach QML through Holder and HolderScope, and how lists reach it as row
 * models. The providers defined first are put into HolderRegistry by name, and the HolderTest
 * fixture connects a QQmlEngine to a Container. A test then creates inline QML whose Holder names
 * a provider, changes state through the container, a notifier or a QML property, and reads the
 * result from the Holder or from counters kept in the page. Global gates and counters let a test
 * decide when an asynchronous build or operation goes on, so a gate pointer has to be set before
 * the code that waits on it runs. Many checks follow a change directly, without running events,
 * and so also fix what must happen at once; disposal is checked after processEvents().
 */
#include "navigation/navigator_provider.h"
#include "qml/holder.h"
#include "qml/holder_registry.h"
#include "qml/holder_scope.h"
#include "qml/platform_qml.h"

#include "records/record.h"
#include "state/state.h"

#include "support/async.h"
#include "support/gate.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using namespace zuno;
using zuno::test::Gate;
using zuno::test::processEvents;

// Named, not anonymous: the types end up in coroutine frames of header templates.
namespace holder_test {

// The names given in fields() are the keys QML sees: a Tile arrives there as a map with id and
// title.
struct Tile
{
    int id = 0;
    QString title;
    bool operator==(const Tile &) const = default;
    static const auto &fields()
    {
        using Self = Tile;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("title", title, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Tile";
};

// ---- holders under test -------------------------------------------------------------------

int tileCleanups = 0;
// Counts its disposals, so a test can tell that the value was cleaned up exactly once.
inline const auto tileProvider = Provider<Tile>::autoDispose("tileProvider", [](Ref ref) {
    ref.onDispose([] { ++tileCleanups; });
    return Tile{1, QStringLiteral("Hips")};
});

inline const auto doubledFamily =
    ProviderFamily<int, int>::autoDispose("doubledFamily", [](Ref, const int &n) { return n * 2; });

// The return type is written out because a lambda that just throws would otherwise be deduced to
// return void.
inline const auto brokenProvider = Provider<int>::autoDispose(
    "brokenProvider", [](Ref) -> int { throw GeneralFailure(QStringLiteral("cannot build")); });
inline const auto failingFetchProvider =
    FutureProvider<int>::autoDispose("failingFetchProvider", [](Ref) -> QCoro::Task<int> {
        // The co_return below is not reached, but it makes this lambda a coroutine. Without it the
        // exception would leave the call itself instead of being delivered through the task, and
        // the case would be the same as brokenProvider.
        throw GeneralFailure(QStringLiteral("server said no"));
        co_return 0;
    });

class Volume : public Notifier<int>
{
public:
    int build() override { return 3; }
    void set(int v) { setState(v); }
};
inline const auto volumeProvider = NotifierProvider<Volume>::keepAlive("volumeProvider");

// Points to a Gate on the running test's stack. Set it before scoresProvider builds, and put it
// back to null before that gate goes.
Gate *fetchGate = nullptr;
int fetches = 0;
inline const auto scoresProvider =
    FutureProvider<QString>::autoDispose("scoresProvider", [](Ref ref) -> QCoro::Task<QString> {
        // Watched before the wait, so the dependency is in place while the fetch is still pending.
        // The result names both inputs: with volume 3, the first build gives "v3 #1".
        const int volume = ref.watch(volumeProvider);
        const int n = ++fetches;
        // The pointer is read when the build gets here, so each build waits on the gate that was
        // current then; pointing fetchGate elsewhere later does not move an earlier wait.
        co_await fetchGate->wait();
        co_return QStringLiteral("v%1 #%2").arg(volume).arg(n);
    });

class Counter : public FamilyNotifier<Notifier<int>, int>
{
public:
    // The family argument is the starting value: member 10 starts at 10, and add(5) makes it 15.
    int build() override { return arg(); }
    void add(int n) { setState(state() + n); }
    // An operation with a wait: it keeps its notifier alive, and is a no-op once the holder went.
    QCoro::Task<void> addLater(Gate &gate, int n)
    {
        // Has to come before the wait: the page may go while the coroutine is suspended, and the
        // line after the wait still uses this object.
        auto self = guard(this);
        co_await gate.wait();
        setState(state() + n);
    }
};
inline const auto counterFamily = NotifierProviderFamily<Counter>::autoDispose("counterFamily");

class TilesController : public AsyncNotifier<std::vector<Tile>>
{
public:
    QCoro::Task<std::vector<Tile>> build() override
    {
        co_return std::vector<Tile>{{1, QStringLiteral("Hips")}, {2, QStringLiteral("Neck")}};
    }
};
inline const auto tilesControllerProvider =
    AsyncNotifierProvider<TilesController>::autoDispose("tilesControllerProvider");

// Has no build function, so its value has to come from a scope's override. Outside such a scope, a
// holder that needs it shows an error.
inline const auto currentTileProvider = Provider<Tile>::scoped("currentTileProvider");
// dependsOn() declares the scoped provider that the build reads. The scope tests expect a heading
// of its own in each scope, and an error where no scope supplies a tile.
inline const auto tileHeadingProvider =
    Provider<QString>::autoDispose("tileHeadingProvider", dependsOn(currentTileProvider),
                                   [](Ref ref) { return ref.watch(currentTileProvider).title.toUpper(); });

// Used like fetchGate, but for the addLater operation: it is dereferenced when the operation is
// called, so it must be set before invoke().
Gate *operationGate = nullptr;

// A long list of records whose rows change one at a time.
class TileList : public Notifier<std::vector<Tile>>
{
public:
    std::vector<Tile> build() override
    {
        std::vector<Tile> tiles;
        // Ids run from 1 to 1000, so id 500 sits at index 499 until rows are inserted or removed
        // before it.
        for (int i = 1; i <= 1000; ++i)
            tiles.push_back({i, QStringLiteral("Tile %1").arg(i)});
        return tiles;
    }
    void rename(int id, const QString &title)
    {
        // Changes a copy and publishes it whole through setState(), as the other edits here do.
        // Finding out which row differs is thus left to the receiving side, which is what the
        // delegate test measures. An id that is not in the list publishes an equal list.
        auto next = state();
        for (Tile &tile : next)
            if (tile.id == id)
                tile.title = title;
        setState(std::move(next));
    }
    // The new tile goes in front of the one now at this index; at may equal the size, which
    // appends, but must not exceed it.
    void insertAt(std::size_t at, Tile tile)
    {
        auto next = state();
        next.insert(next.begin() + std::ptrdiff_t(at), std::move(tile));
        setState(std::move(next));
    }
    void remove(int id)
    {
        auto next = state();
        std::erase_if(next, [id](const Tile &t) { return t.id == id; });
        setState(std::move(next));
    }
};
inline const auto tileListProvider = NotifierProvider<TileList>::autoDispose("tileListProvider");

// The registry is one shared instance and SetUp() calls this before each test, so the same names
// can be added again within one run.
void registerTestHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(QStringLiteral("tileProvider"), tileProvider);
    holders.add(QStringLiteral("tilesControllerProvider"), tilesControllerProvider);
    // The converter turns the QML argument into the family's key type. A value that does not
    // convert, such as the text "eight", has to surface as the Holder's error.
    holders.addFamily(QStringLiteral("doubledFamily"), doubledFamily,
                      [](const QVariant &v) { return fromQml<int>(v); });
    holders.add(QStringLiteral("brokenProvider"), brokenProvider);
    holders.add(QStringLiteral("failingFetchProvider"), failingFetchProvider);
    holders.add(QStringLiteral("volumeProvider"), volumeProvider);
    holders.add(QStringLiteral("scoresProvider"), scoresProvider);
    holders.addFamily(QStringLiteral("counterFamily"), counterFamily,
                      [](const QVariant &v) { return fromQml<int>(v); });
    // An operation receives the container, the Holder's argument and the list passed to invoke();
    // what it returns is the result of invoke() in QML. args.value(0) yields an invalid QVariant
    // for an empty list instead of reading past its end.
    holders.addOperation(QStringLiteral("counterFamily"), QStringLiteral("add"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             c.read(counterFamily(fromQml<int>(argument)).notifier())->add(fromQml<int>(args.value(0)));
                             return QVariant(QStringLiteral("added"));
                         });
    // The task is not awaited: invoke() returns with an empty result while the coroutine still
    // stands at the gate.
    holders.addOperation(QStringLiteral("counterFamily"), QStringLiteral("addLater"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             c.read(counterFamily(fromQml<int>(argument)).notifier())
                                 ->addLater(*operationGate, fromQml<int>(args.value(0)));
                             return QVariant();
                         });
    // The converter builds a Tile from the plain object that a scope's overrides give for this
    // name.
    holders.addScoped(QStringLiteral("currentTileProvider"), currentTileProvider, [](const QVariant &v) {
        const QVariantMap map = fromQml<QVariantMap>(v);
        return Tile{fromQml<int>(map.value(QStringLiteral("id"))),
                    fromQml<QString>(map.value(QStringLiteral("title")))};
    });
    holders.add(QStringLiteral("tileHeadingProvider"), tileHeadingProvider);
    // Given without a name, so the registry has to take the one the provider was declared with;
    // RegistersUnderTheDeclaredName relies on it.
    holders.add(tileListProvider);
}

// ---- fixture ------------------------------------------------------------------------------

class HolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTestHolders();
        setupPlatformQml(engine, container);
        // These counters are globals that outlive a test. Starting from zero is what lets a test
        // expect one cleanup, or "#1" for its first fetch.
        tileCleanups = 0;
        fetches = 0;
    }

    // Creates inline QML (QtQuick and Zuno.Platform imported) owned by the test.
    std::unique_ptr<QObject> create(const QByteArray &body)
    {
        QQmlComponent component(&engine);
        // The URL names no real file; it just gives the inline text an origin. The two imports
        // come first, so a body may begin with further imports of its own.
        component.setData("import QtQuick\nimport Zuno.Platform\n" + body, QUrl(QStringLiteral("file:///test.qml")));
        std::unique_ptr<QObject> object(component.create());
        // A fatal ASSERT is possible only in functions returning void, so a failed creation is
        // reported here and the caller gets null.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    static Holder *holder(QObject *root, const char *objectName = "holder")
    {
        // findChild() looks at descendants and not at the object itself, so a Holder that is the
        // root needs its own check. The result is null if no Holder has the name.
        if (root->objectName() == QLatin1String(objectName))
            return qobject_cast<Holder *>(root);
        return root->findChild<Holder *>(QLatin1String(objectName));
    }

    // Declared before the engine and therefore destroyed after it, since the engine is set up to
    // use this container.
    Container container;
    QQmlEngine engine;
};

TEST_F(HolderTest, WatchesWhileItExistsAndShowsRecordsAsMaps)
{
    auto root = create(R"(Holder { objectName: "holder"; name: "tileProvider" })");
    Holder *h = holder(root.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->status(), QStringLiteral("data"));
    EXPECT_TRUE(h->hasValue());
    EXPECT_FALSE(h->loading());
    EXPECT_EQ(h->value().toMap().value(QStringLiteral("title")), QStringLiteral("Hips"));
    // An unwatched autoDispose provider would be disposed here. That it still exists shows that
    // the Holder is watching it.
    processEvents();
    EXPECT_TRUE(container.exists(tileProvider)) << "watched while the Holder lives";

    root.reset();
    EXPECT_TRUE(container.exists(tileProvider)) << "disposed at the end of the turn, not at once";
    processEvents();
    EXPECT_FALSE(container.exists(tileProvider));
    EXPECT_EQ(tileCleanups, 1);
}

// QML gets the list itself, not the asynchronous state around it; that state is offered separately
// through status().
TEST_F(HolderTest, AsyncNotifierValuesAreUnwrapped)
{
    auto root = create(R"(Holder { objectName: "holder"; name: "tilesControllerProvider" })");
    Holder *h = holder(root.get());
    ASSERT_TRUE(zuno::test::waitUntil([&] { return h->status() == QLatin1String("data"); }));
    const QVariantList tiles = h->value().toList();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[1].toMap().value(QStringLiteral("title")), QStringLiteral("Neck"));
}

TEST_F(HolderTest, FamilyArgumentPicksTheMemberAndChangingItResubscribes)
{
    auto root = create(R"(Item {
        id: page
        property var key: 7
        Holder { objectName: "holder"; name: "doubledFamily"; argument: page.key }
    })");
    Holder *h = holder(root.get());
    EXPECT_EQ(h->value(), QVariant(qlonglong(14)));
    // The binding passes the new key on at once, so the value is 16 without running events; the
    // member for 7 goes only at the end of the turn.
    root->setProperty("key", 8);
    EXPECT_EQ(h->value(), QVariant(qlonglong(16)));
    processEvents();
    EXPECT_FALSE(container.exists(doubledFamily(7))) << "the member for the old argument is no longer watched";
    EXPECT_TRUE(container.exists(doubledFamily(8)));

    // The 16 shown before must not remain: a failed conversion leaves the Holder with an error and
    // no value.
    root->setProperty("key", QStringLiteral("eight"));
    EXPECT_TRUE(h->hasError());
    EXPECT_FALSE(h->hasValue());
    EXPECT_FALSE(h->errorText().isEmpty()) << "a key of the wrong type is an error, not some other member";
}

struct ErrorCase
{
    const char *holderName;
    const char *errorText;
};

// Three ways to fail that must look the same to a page: a build that throws at once, a coroutine
// that throws, and a name that was never registered.
TEST_F(HolderTest, FailuresShowAsTheErrorState)
{
    for (const ErrorCase &c : {
             ErrorCase{"brokenProvider", "cannot build"},
             ErrorCase{"failingFetchProvider", "server said no"},
             ErrorCase{"noSuchProvider", "no holder named noSuchProvider is registered for QML"},
         }) {
        SCOPED_TRACE(c.holderName);
        auto root = create(QByteArray("Holder { objectName: \"holder\"; name: \"") + c.holderName + "\" }");
        Holder *h = holder(root.get());
        ASSERT_TRUE(zuno::test::waitUntil([&] { return h->hasError(); }));
        EXPECT_EQ(h->status(), QStringLiteral("error"));
        EXPECT_FALSE(h->loading());
        EXPECT_FALSE(h->hasValue());
        EXPECT_EQ(h->errorText(), QString::fromUtf8(c.errorText));
    }
}

TEST_F(HolderTest, RefreshKeepsShowingTheValueReloadShowsLoading)
{
    Gate first;
    fetchGate = &first;
    auto root = create(R"(Holder { objectName: "holder"; name: "scoresProvider" })");
    Holder *h = holder(root.get());
    EXPECT_TRUE(h->loading());
    EXPECT_EQ(h->status(), QStringLiteral("loading"));
    first.open();
    // Read right after open() with no events in between: opening the gate resumes the fetch, and
    // its result reaches the Holder within that call.
    EXPECT_EQ(h->value(), QVariant(QStringLiteral("v3 #1")));
    EXPECT_FALSE(h->loading());

    Gate second;
    fetchGate = &second;
    // invalidate() asks for a new build and flush() carries it out now, so the state in the middle
    // of the refresh can be checked while the second gate is shut.
    container.invalidate(scoresProvider);
    container.flush();
    // status() and loading() part ways here: status() tells that a fetch is running, loading()
    // that there is nothing to show meanwhile.
    EXPECT_EQ(h->status(), QStringLiteral("loading"));
    EXPECT_TRUE(h->refreshing());
    EXPECT_FALSE(h->loading()) << "a refresh keeps the previous value on screen";
    EXPECT_EQ(h->value(), QVariant(QStringLiteral("v3 #1")));
    second.open();
    EXPECT_EQ(h->value(), QVariant(QStringLiteral("v3 #2")));

    Gate third;
    fetchGate = &third;
    // Here the fetch is outdated by its input, not merely repeated. The old text was made for
    // volume 3, so it is dropped until "v9 #3" arrives.
    container.read(volumeProvider.notifier())->set(9);
    container.flush();
    EXPECT_TRUE(h->loading()) << "a changed dependency shows loading";
    EXPECT_FALSE(h->hasValue());
    third.open();
    EXPECT_EQ(h->value(), QVariant(QStringLiteral("v9 #3")));
    fetchGate = nullptr;
}

// The result of an operation comes back to the QML caller, and an operation that is not registered
// becomes a JavaScript exception whose message the page can catch.
TEST_F(HolderTest, OperationsAreCalledFromQml)
{
    auto root = create(R"(Item {
        property string reply
        property string failure
        function callAdd() { reply = holder.invoke("add", [5]) }
        function callMissing() {
            try { holder.invoke("remove", []) } catch (e) { failure = e.message }
        }
        Holder { id: holder; objectName: "holder"; name: "counterFamily"; argument: 10 }
    })");
    Holder *h = holder(root.get());
    EXPECT_EQ(h->value(), QVariant(qlonglong(10)));
    QMetaObject::invokeMethod(root.get(), "callAdd");
    EXPECT_EQ(h->value(), QVariant(qlonglong(15)));
    EXPECT_EQ(root->property("reply"), QStringLiteral("added"));
    QMetaObject::invokeMethod(root.get(), "callMissing");
    EXPECT_EQ(root->property("failure"), QStringLiteral("holder counterFamily has no operation remove"));
}

TEST_F(HolderTest, OperationStillWaitingWhenItsPageGoesIsHarmless)
{
    Gate gate;
    operationGate = &gate;
    auto root = create(R"(Holder { objectName: "holder"; name: "counterFamily"; argument: 1 })");
    holder(root.get())->invoke(QStringLiteral("addLater"), {2});
    root.reset();
    processEvents();
    // Without this check the test could pass for the wrong reason: a counter still alive would
    // simply accept the late change. The rest passes by getting through gate.open() without a
    // crash.
    ASSERT_FALSE(container.exists(counterFamily(1)));
    gate.open(); // resumes into a notifier whose holder is gone
    operationGate = nullptr;
}

TEST_F(HolderTest, ScopesGiveEachSubtreeItsOwnValue)
{
    auto root = create(R"(Item {
        id: page
        property var first: ({ id: 1, title: "Core" })
        HolderScope {
            overrides: ({ "currentTileProvider": page.first })
            Holder { objectName: "first"; name: "tileHeadingProvider" }
        }
        HolderScope {
            overrides: ({ "currentTileProvider": { id: 2, title: "Legs" } })
            Item { Holder { objectName: "second"; name: "currentTileProvider" } }
        }
        Holder { objectName: "outside"; name: "tileHeadingProvider" }
        HolderScope {
            objectName: "badScope"
            overrides: ({ "tileProvider": 1 })
        }
    })");
    Holder *first = holder(root.get(), "first");
    Holder *second = holder(root.get(), "second");
    Holder *outside = holder(root.get(), "outside");
    EXPECT_EQ(first->value(), QVariant(QStringLiteral("CORE")));
    EXPECT_EQ(second->value().toMap().value(QStringLiteral("title")), QStringLiteral("Legs"));
    EXPECT_TRUE(outside->hasError()) << "no scope gives the holder a value here";

    // The new map runs through the overrides binding, so the heading changes from "CORE" to "ARMS"
    // while the Holder object stays the same.
    root->setProperty("first",
                      QVariantMap{{QStringLiteral("id"), 3}, {QStringLiteral("title"), QStringLiteral("Arms")}});
    EXPECT_EQ(first->value(), QVariant(QStringLiteral("ARMS"))) << "the scope is rebuilt and its holders follow";

    auto *bad = root->findChild<HolderScope *>(QStringLiteral("badScope"));
    ASSERT_TRUE(bad);
    // This scope has no Holder inside to ask for its container, so the test asks before reading
    // the error. tileProvider is not registered as scoped, so a scope cannot give it a value, and
    // the message starts with its name.
    bad->container();
    EXPECT_TRUE(bad->errorText().startsWith(QStringLiteral("tileProvider: "))) << bad->errorText().toStdString();
}

TEST_F(HolderTest, ScopePerDelegateAndScopeDestroyedWithItsHolders)
{
    // Inside the delegate, heading.value refers to the Holder with that id. The property of the
    // same name hands the text out, so that C++ can read it from each scope.
    auto root = create(R"(Column {
        id: list
        property var tiles: [{ id: 1, title: "Hips" }, { id: 2, title: "Neck" }]
        property var headings: []
        Repeater {
            model: list.tiles
            delegate: HolderScope {
                required property var modelData
                readonly property string heading: heading.value
                overrides: ({ "currentTileProvider": modelData })
                width: 100; height: 20
                Holder { id: heading; name: "tileHeadingProvider" }
            }
        }
    })");
    auto headings = [&] {
        QStringList out;
        // The Repeater is a child item of the Column as well; the cast to HolderScope leaves it
        // out.
        for (QQuickItem *child : qobject_cast<QQuickItem *>(root.get())->childItems())
            if (qobject_cast<HolderScope *>(child))
                out << child->property("heading").toString();
        return out;
    };
    EXPECT_EQ(headings(), (QStringList{"HIPS", "NECK"}));
    processEvents();
    EXPECT_TRUE(container.exists(currentTileProvider) == false) << "scoped values live in the scopes only";

    root->setProperty("tiles", QVariantList{QVariantMap{{QStringLiteral("id"), 3},
                                                        {QStringLiteral("title"), QStringLiteral("Feet")}}});
    // Delegates of the old model may linger until the end of the turn, so events run before the
    // remaining headings are compared.
    processEvents();
    EXPECT_EQ(headings(), QStringList{"FEET"});
    // Nothing is compared after this. The step shows that scopes and the holders inside them can
    // go together, including the disposals still waiting for the end of the turn.
    root.reset();
    processEvents();
}

TEST_F(HolderTest, NavigatorIsAHolderToo)
{
    Navigator navigator(Route{QStringLiteral("first"), QStringLiteral("FirstPage"), {}, RouteKind::page});
    // The container keeps the address of the navigator, which is therefore declared first and
    // outlives it.
    Container withNavigator({navigatorProvider.overrideWithValue(&navigator)});
    setRootContainer(engine, withNavigator);
    auto root = create(R"(Holder { objectName: "holder"; name: "navigatorProvider" })");
    EXPECT_EQ(holder(root.get())->value().value<QObject *>(), &navigator);
    // The page goes while its container is still the engine's root. Then the fixture's container
    // is put back, because the engine outlives the local one.
    root.reset();
    setRootContainer(engine, container);
}

TEST_F(HolderTest, RegistersUnderTheDeclaredName)
{
    auto root = create(R"(Holder { objectName: "holder"; name: "tileListProvider" })");
    EXPECT_TRUE(HolderRegistry::instance().contains(QStringLiteral("tileListProvider")));
    EXPECT_EQ(holder(root.get())->model()->count(), 1000);
    EXPECT_EQ(holder(root.get(), "holder")->value().toList().size(), 1000) << "the value is still offered whole";
}

TEST_F(HolderTest, OneChangedRowOfALongListTouchesOneDelegate)
{
    // The page counts for itself: created rises for each delegate made, touched for each title
    // change a delegate hears of. Together they tell a reused row from a rebuilt one.
    auto root = create(R"(Item {
        id: page
        property int created: 0
        property int touched: 0
        Holder { id: tiles; objectName: "holder"; name: "tileListProvider" }
        Column {
            Repeater {
                model: tiles.model
                delegate: Item {
                    required property int id
                    required property string title
                    width: 10; height: 1
                    onTitleChanged: page.touched++
                    Component.onCompleted: page.created++
                }
            }
        }
    })");
    auto *column = qobject_cast<QQuickItem *>(root.get())->childItems().value(0);
    ASSERT_TRUE(column);
    auto titles = [&] {
        QStringList out;
        for (QQuickItem *child : column->childItems())
            if (child->metaObject()->indexOfProperty("title") >= 0) // not the Repeater
                out << child->property("title").toString();
        return out;
    };
    ASSERT_EQ(root->property("created").toInt(), 1000);
    // The raw pointer stays good because the page's Holder keeps watching the list for the whole
    // test.
    auto *tiles = container.read(tileListProvider.notifier()).get();
    // Remembered by address, so the check after the rename can tell the same item from a new one
    // in its place.
    QQuickItem *row500 = column->childItems().value(499);
    const int touchedAtStart = root->property("touched").toInt(); // the first values count too

    tiles->rename(500, QStringLiteral("Renamed"));
    EXPECT_EQ(root->property("created").toInt(), 1000) << "no delegate is made again";
    EXPECT_EQ(root->property("touched").toInt() - touchedAtStart, 1) << "only the changed row's delegate hears of it";
    EXPECT_EQ(column->childItems().value(499), row500);
    EXPECT_EQ(titles().value(499), QStringLiteral("Renamed"));

    // Brings created to 1001 and the touched difference to 2, one for the rename and one for the
    // new title. The two removals below must add to neither, and leave 1000 + 1 - 2 = 999 rows.
    tiles->insertAt(10, {5000, QStringLiteral("New")});
    EXPECT_EQ(root->property("created").toInt(), 1001) << "one delegate for the inserted row";
    tiles->remove(5000);
    tiles->remove(1);
    EXPECT_EQ(root->property("created").toInt(), 1001);
    EXPECT_EQ(root->property("touched").toInt() - touchedAtStart, 2) << "the inserted row's first title";
    processEvents(); // removed delegates go at the end of the turn
    EXPECT_EQ(titles().size(), 999);
    EXPECT_EQ(titles().value(0), QStringLiteral("Tile 2"));
}

TEST_F(HolderTest, EachPropertyHasItsOwnChangeSignal)
{
    Gate gate;
    fetchGate = &gate;
    auto root = create(R"(Item {
        id: page
        property int loadingChanges: 0
        property int valueChanges: 0
        property int errorChanges: 0
        Holder {
            objectName: "holder"; name: "scoresProvider"
            onLoadingChanged: page.loadingChanges++
            onValueChanged: page.valueChanges++
            onErrorTextChanged: page.errorChanges++
        }
    })");
    gate.open();
    // The one change is the end of loading, from true to false. The page already starts out
    // loading, and that start is not counted.
    EXPECT_EQ(root->property("loadingChanges").toInt(), 1);
    EXPECT_EQ(root->property("valueChanges").toInt(), 1);

    Gate second;
    fetchGate = &second;
    container.invalidate(scoresProvider);
    container.flush();
    EXPECT_TRUE(holder(root.get())->refreshing());
    EXPECT_EQ(root->property("loadingChanges").toInt(), 1) << "a refresh shows no loading";
    EXPECT_EQ(root->property("valueChanges").toInt(), 1) << "the value is the same while refreshing";
    second.open();
    // From "v3 #1" to "v3 #2": the value signal comes with the new result, not with the start of
    // the refresh.
    EXPECT_EQ(root->property("valueChanges").toInt(), 2);
    EXPECT_EQ(root->property("errorChanges").toInt(), 0);
    fetchGate = nullptr;
}

TEST_F(HolderTest, ItemsMovedOutOfTheirParentChainStillFindTheirScope)
{
    // Both holders are shown in the window's overlay, so walking up their visual parents does not
    // lead through the HolderScope. The value "POPUP" proves that the scope they were declared in
    // is found all the same.
    auto root = create(R"(import QtQuick.Window
    import QtQuick.Controls
    Window {
        width: 200; height: 200
        HolderScope {
            overrides: ({ "currentTileProvider": { id: 4, title: "Popup" } })
            Popup {
                id: popup
                Column { Holder { objectName: "inPopup"; name: "tileHeadingProvider" } }
            }
            Item {
                parent: Overlay.overlay
                Holder { objectName: "inOverlay"; name: "tileHeadingProvider" }
            }
            Component.onCompleted: popup.open()
        }
    })");
    ASSERT_TRUE(root);
    for (const char *name : {"inPopup", "inOverlay"}) {
        SCOPED_TRACE(name);
        // findChild() follows QObject ownership and not visual parents, so it reaches items that
        // are shown elsewhere.
        Holder *h = root->findChild<Holder *>(QLatin1String(name));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->value(), QVariant(QStringLiteral("POPUP"))) << h->errorText().toStdString();
    }
}

TEST_F(HolderTest, ANestedListKeepsItsDelegatesToo)
{
    // RowList gives a plain list from a property the row-by-row updates that a Holder's model
    // gives.
    auto root = create(R"(Column {
        id: list
        property int created: 0
        property var rows: [{ id: 1, title: "Hips" }, { id: 2, title: "Neck" }, { id: 3, title: "Feet" }]
        Repeater {
            model: RowList { rows: list.rows }
            delegate: Item {
                required property string title
                width: 10; height: 1
                Component.onCompleted: list.created++
            }
        }
    })");
    auto titles = [&] {
        QStringList out;
        for (QQuickItem *child : qobject_cast<QQuickItem *>(root.get())->childItems())
            if (child->metaObject()->indexOfProperty("title") >= 0)
                out << child->property("title").toString();
        return out;
    };
    ASSERT_EQ(root->property("created").toInt(), 3);
    // The order 1, 2, 3 becomes 3, 1, 2, and id 1 changes from "Hips" to "Hip". Had the rows been
    // matched by position, or the model been reset, created would rise or delegates would be
    // filled anew.
    root->setProperty("rows",
                      QVariantList{
                          QVariantMap{{QStringLiteral("id"), 3}, {QStringLiteral("title"), QStringLiteral("Feet")}},
                          QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("title"), QStringLiteral("Hip")}},
                          QVariantMap{{QStringLiteral("id"), 2}, {QStringLiteral("title"), QStringLiteral("Neck")}},
                      });
    processEvents();
    EXPECT_EQ(root->property("created").toInt(), 3) << "a move and a changed title make no delegate";
    EXPECT_EQ(titles(), (QStringList{"Feet", "Hip", "Neck"}));
}

} // namespace holder_test
