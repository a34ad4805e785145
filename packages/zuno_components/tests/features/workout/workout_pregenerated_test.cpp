/*
 * Checks the list of ready-made workouts from its plain rules up to the page's controller. The
 * first tests call matching, content kind and configuration reading directly on hand-built
 * templates. The controller tests then put a fake repository and a real navigator into a
 * container, change the user or the categories through configure(), and wait for the reload to
 * settle. SessionsControllerTest reuses that fixture and looks at the same loads as phases and
 * model rows. Requests really suspend, so a test has to wait for the end of a load before it reads
 * lists.
 */
#include "features/workout/data/workout_repository_provider.h"
#include "features/workout/pregenerated/workout_pregenerated_controller.h"
#include "features/workout/presentation/workout_pregenerated/session_cards.h"
#include "features/workout/presentation/workout_pregenerated/sessions_controller.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "qml/qml_value.h"

#include "records/codecs.h"
#include "support/async.h"
#include "support/qt_printers.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::workout;
using rec::Json;
using zuno::test::waitUntil;

namespace {

// The name follows the id and the duration is fixed, so tmpl(2, ...) is "T2" with 20 minutes. The
// row and card tests further down spell out these values, so a change here breaks them.
WorkoutTemplate tmpl(qint64 id, QList<QString> tags, QString image = QStringLiteral("https://img/x.png"))
{
    WorkoutTemplate t;
    t.id = id;
    t.name = QStringLiteral("T%1").arg(id);
    t.modality = QStringLiteral("Strength");
    t.duration = 20;
    t.tags = std::move(tags);
    t.linkToImage = std::move(image);
    return t;
}

// The template list stays empty, which is also what reading a configured category must give, so
// the result can be compared with a read one directly.
WorkoutCategory category(QString name, QList<QString> tags)
{
    return WorkoutCategory{std::move(name), std::move(tags), {}};
}

// Keeps order and duplicates, so comparing the result with a list of ids also checks the order of
// the templates.
QList<qint64> idsOf(const QList<WorkoutTemplate> &templates)
{
    QList<qint64> out;
    for (const auto &t : templates)
        out.push_back(t.id);
    return out;
}

TEST(WorkoutPregeneratedRules, CategoriesMatchByExactTags)
{
    // The second template carries two tags and the last none. The tagless one is passed to the
    // matching as well, but no expected list contains id 4.
    const auto a = tmpl(1, {"strength"});
    const auto b = tmpl(2, {"stretch", "core"});
    const auto c = tmpl(3, {"core"});
    const auto d = tmpl(4, {});
    struct Case
    {
        const char *what;
        QList<WorkoutCategory> categories;
        // Per matched category: its name and the ids of its templates.
        QList<std::pair<QString, QList<qint64>>> expected;
    };
    // One shared tag is enough for a match: template 2 has "stretch" and "core" and lands in
    // Mobility, which asks for "mobility" or "stretch". A template may repeat across categories,
    // as 2 and 3 do in Core and All.
    const std::vector<Case> cases = {
        {"one tag and two tags",
         {category("Strength", {"strength"}), category("Mobility", {"mobility", "stretch"})},
         {{"Strength", {1}}, {"Mobility", {2}}}},
        {"a template in several categories, in the list's order",
         {category("Core", {"core"}), category("All", {"strength", "core"})},
         {{"Core", {2, 3}}, {"All", {1, 2, 3}}}},
        {"letter case counts", {category("Core", {"Core"})}, {}},
        {"no prefix match", {category("Str", {"str"})}, {}},
        {"a category that matches nothing is left out",
         {category("Nothing", {"x"}), category("Strength", {"strength"})},
         {{"Strength", {1}}}},
        {"a category without tags matches nothing", {category("Empty", {})}, {}},
        {"no category", {}, {}},
    };
    for (const auto &k : cases) {
        // Built in the order the matching returns, so the comparison covers the order of the
        // categories as well as that of their templates.
        QList<std::pair<QString, QList<qint64>>> got;
        for (const auto &m : matchCategories(k.categories, {a, b, c, d}))
            got.push_back({m.name, idsOf(m.workoutTemplates)});
        EXPECT_EQ(got, k.expected) << k.what;
    }
}

TEST(WorkoutPregeneratedRules, MatchReplacesTheConfiguredTemplatesAndKeepsNameAndTags)
{
    // Template 99 carries the matching tag itself. It must still vanish, because the result is
    // filled from the second argument and not added to what the configuration brought along.
    WorkoutCategory configured{QStringLiteral("Strength"), {QStringLiteral("strength")}, {tmpl(99, {"strength"})}};
    const auto matched = matchCategories({configured}, {tmpl(1, {"strength"})});
    // Stops the test here if nothing matched, since the next lines index the first element.
    ASSERT_EQ(matched.size(), 1);
    EXPECT_EQ(matched[0].name, QStringLiteral("Strength"));
    EXPECT_EQ(matched[0].tags, (QList<QString>{"strength"}));
    EXPECT_EQ(idsOf(matched[0].workoutTemplates), (QList<qint64>{1}));
}

TEST(WorkoutPregeneratedRules, ContentKind)
{
    const WorkoutCategory row{QStringLiteral("Row"), {QStringLiteral("a")}, {tmpl(1, {"a"})}};
    struct Case
    {
        // The state is filled in the order recommended, categories, full list. A full list that
        // isn't empty gives the grid, with or without recommendations. Without it, either
        // recommendations or categories give the recommended form, and three empty lists give the
        // empty one.
        WorkoutPregeneratedState state;
        PregeneratedContentKind kind;
    };
    const std::vector<Case> cases = {
        {{}, PregeneratedContentKind::empty},
        {{{tmpl(1, {})}, {}, {tmpl(1, {}), tmpl(2, {})}}, PregeneratedContentKind::grid},
        {{{}, {}, {tmpl(2, {})}}, PregeneratedContentKind::grid},
        {{{tmpl(1, {})}, {}, {}}, PregeneratedContentKind::recommended},
        {{{}, {row}, {}}, PregeneratedContentKind::recommended},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pregeneratedContentKind(c.state), c.kind) << rec::textOf(c.state).toStdString();
}

TEST(WorkoutPregeneratedRules, ConfiguredCategoriesRead)
{
    // A setting that was never given and one that is JSON null both mean no categories, not an
    // error.
    EXPECT_TRUE(readConfiguredCategories(std::nullopt).isEmpty());
    EXPECT_TRUE(readConfiguredCategories(rec::jsonValue(Json(nullptr))).isEmpty());
    const auto read = readConfiguredCategories(rec::jsonValue(
        Json::parse(R"([{"name": "Strength", "tags": ["strength"]}, {"name": "Mobility", "tags": ["a", "b"]}])")));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1], category("Mobility", {"a", "b"}));
    // In turn: an element that is no object, an entry without a name, a name that is a number, and
    // an object where the list belongs. Each must throw, so that a bad configuration isn't
    // mistaken for an empty one.
    for (const char *bad : {R"([1])", R"([{"tags": ["x"]}])", R"([{"name": 3}])", R"({"name": "x"})"})
        EXPECT_THROW(readConfiguredCategories(rec::jsonValue(Json::parse(bad))), std::exception) << bad;
}

// ---- the controller, over a repository that answers from lists --------------------------------

struct FakeRepository final : IWorkoutRepository
{
    // The answer to a request with tags. The fake doesn't look at which tags were sent; the tests
    // check those through the recorded calls.
    QList<WorkoutTemplate> recommended;
    QList<WorkoutTemplate> all;
    // Read after the wait, so it also decides the outcome of a request that is already under way.
    bool fail = false;
    // User and tags of each request for templates, in the order they were made. They are stored
    // before the wait, so a failing request is recorded too.
    std::vector<std::pair<QString, std::optional<QString>>> calls;
    int inFlight = 0;
    // The highest number of requests that were waiting at the same time; it stays at 1 when they
    // run one after the other.
    int maxInFlight = 0;

    // The interface needs these four as well, but the tests here look only at the template lists,
    // so they answer with default values.
    QCoro::Task<QList<Equipment>> fetchEquipment() override { co_return {}; }
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override { co_return {}; }
    QCoro::Task<Workout> getWorkoutFromAttributes(const QueryItems &) override { co_return {}; }
    QCoro::Task<Workout> getWorkout(const QString &, qint64) override { co_return {}; }
    QCoro::Task<QList<WorkoutTemplate>> getPregeneratedWorkouts(const QString &userId,
                                                                const std::optional<QString> &tags) override
    {
        calls.emplace_back(userId, tags);
        // Counted before the wait: a second request started during the first would raise the
        // maximum to 2.
        maxInFlight = std::max(maxInFlight, ++inFlight);
        // A real suspension. Without it the loading state would be over before a test could see it
        // or leave the page in the middle of it.
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        // Lowered before the failure check, so the count returns to zero when the request throws
        // as well.
        --inFlight;
        if (fail)
            throw GeneralFailure(QStringLiteral("Error getPregeneratedWorkouts"));
        co_return QList<WorkoutTemplate>(tags ? recommended : all); // a copy: co_return would move from the member
    }
};

// Holds the fake, the navigator and the container for one test. The order of the members matters:
// the container's overrides use the repository and the navigator, so these are declared first,
// built before it and destroyed after it. The subscription comes last and therefore goes first.
class WorkoutPregeneratedControllerTest : public ::testing::Test
{
protected:
    WorkoutPregeneratedControllerTest()
        : container({workoutRepositoryProvider.overrideWith(
                         [this](Ref) -> std::shared_ptr<IWorkoutRepository> { return repository; }),
                     navigatorProvider.overrideWithValue(&navigator)})
    {
        repository->recommended = {tmpl(1, {"strength"})};
        repository->all = {tmpl(1, {"strength"}), tmpl(2, {"stretch", "core"}), tmpl(3, {"core"})};
    }

    // Sets user and categories and flushes at once, so a caller can check for the loading state
    // right after it. No categories are passed on as JSON null.
    void configure(const QString &userId, std::optional<Json> categories)
    {
        ModuleKeys::Changes changes;
        changes.userId = userId;
        changes.workoutCategories = rec::jsonValue(categories ? *categories : Json(nullptr));
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }

    // The state once loaded, watched the way the page watches it.
    AsyncValue<WorkoutPregeneratedState> settled()
    {
        // A timeout is recorded but doesn't stop the test; the state is then returned as it is,
        // and the caller's own checks on value or error report the rest.
        EXPECT_TRUE(waitUntil([&] { return !container.read(workoutPregeneratedControllerProvider).isLoading(); }));
        return container.read(workoutPregeneratedControllerProvider);
    }

    // Shared with the container, so a test can change the lists or the failure flag between two
    // loads.
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    // Starts with the sessions page as the only route, which is why depth 1 below means that
    // nothing was opened.
    Navigator navigator{SessionsPage::route()};
    Container container;
    Subscription page;
    // Listens with an empty callback. The handle is kept in the fixture, so the provider has a
    // listener for as long as the test runs.
    void watch()
    {
        page = container.listen(workoutPregeneratedControllerProvider,
                                [](const AsyncValue<WorkoutPregeneratedState> &) {});
    }
};

TEST_F(WorkoutPregeneratedControllerTest, RecommendedThenAllOneAfterTheOther)
{
    configure(QStringLiteral("u1"), std::nullopt);
    watch();
    const auto state = settled();
    ASSERT_TRUE(state.hasValue()) << state.errorText().toStdString();
    EXPECT_EQ(repository->calls, (std::vector<std::pair<QString, std::optional<QString>>>{
                                     {"u1", QStringLiteral("recommended")}, {"u1", std::nullopt}}));
    // Each request waits 5 ms, so two started together would have overlapped and been counted as
    // 2.
    EXPECT_EQ(repository->maxInFlight, 1);
    EXPECT_EQ(idsOf(state.valueOrNull()->recommendedWorkouts), (QList<qint64>{1}));
    EXPECT_EQ(idsOf(state.valueOrNull()->workouts), (QList<qint64>{1, 2, 3})) << "no category: every template";
    EXPECT_TRUE(state.valueOrNull()->categoriesWithWorkouts.isEmpty());
    EXPECT_EQ(pregeneratedContentKind(*state.valueOrNull()), PregeneratedContentKind::grid);
}

TEST_F(WorkoutPregeneratedControllerTest, ConfiguredCategoriesEmptyTheFullList)
{
    configure(QStringLiteral("u1"), Json::parse(R"([{"name": "Strength", "tags": ["strength"]},
        {"name": "Mobility", "tags": ["mobility", "stretch"]}])"));
    watch();
    const auto state = settled();
    ASSERT_TRUE(state.hasValue()) << state.errorText().toStdString();
    const auto &value = *state.valueOrNull();
    EXPECT_TRUE(value.workouts.isEmpty());
    ASSERT_EQ(value.categoriesWithWorkouts.size(), 2);
    // Template 1 matches by "strength" and 2 by "stretch". Template 3 has only "core", so with
    // categories configured it is shown nowhere.
    EXPECT_EQ(idsOf(value.categoriesWithWorkouts[0].workoutTemplates), (QList<qint64>{1}));
    EXPECT_EQ(idsOf(value.categoriesWithWorkouts[1].workoutTemplates), (QList<qint64>{2}));
    EXPECT_EQ(pregeneratedContentKind(value), PregeneratedContentKind::recommended);

    // Categories that match nothing and nothing recommended: the empty state.
    repository->recommended = {};
    configure(QStringLiteral("u1"), Json::parse(R"([{"name": "X", "tags": ["x"]}])"));
    const auto empty = settled();
    ASSERT_TRUE(empty.hasValue());
    // Compares the whole record with a default one, so all three lists have to be empty.
    EXPECT_EQ(*empty.valueOrNull(), WorkoutPregeneratedState{});
}

TEST_F(WorkoutPregeneratedControllerTest, NewUserRequestsAgainAndFailuresEndInTheErrorState)
{
    configure(QStringLiteral("u1"), std::nullopt);
    watch();
    settled();
    configure(QStringLiteral("u2"), std::nullopt);
    // Also guards the next wait: if the old value were still in place, settled() would return at
    // once with the lists of the first user.
    EXPECT_TRUE(container.read(workoutPregeneratedControllerProvider).isLoading());
    settled();
    // Two requests per user, so index 3 is the second request made for u2.
    ASSERT_EQ(repository->calls.size(), 4);
    EXPECT_EQ(repository->calls[3].first, QStringLiteral("u2"));

    repository->fail = true;
    configure(QStringLiteral("u3"), std::nullopt);
    EXPECT_TRUE(settled().hasError());

    repository->fail = false;
    repository->calls.clear();
    // The repository works again here, so the error comes from the configuration alone: the name
    // is a number, which the reader rejects.
    configure(QStringLiteral("u4"), Json::parse(R"([{"name": 1}])"));
    const auto bad = settled();
    EXPECT_TRUE(bad.hasError());
    EXPECT_FALSE(bad.hasValue()) << "nothing partly shown";
}

// Runs twice to show that opening works again after going back. Id 42 is in none of the lists, so
// openMiniWorkout() takes the id as given.
TEST_F(WorkoutPregeneratedControllerTest, OpeningAnItemSelectsItsTemplateAndPushesTheLoadingPage)
{
    for (int time = 0; time < 2; ++time) {
        openMiniWorkout(container, 42);
        EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::optional<qint64>(42));
        EXPECT_EQ(navigator.top(), SessionLoadingPage::route());
        EXPECT_EQ(navigator.depth(), 2);
        navigator.pop();
        // Cleared so that the second round can't pass on the value left by the first.
        container.read(selectedWorkoutIdProvider.notifier())->set(std::nullopt);
    }
}

// ---- the page's controller ------------------------------------------------------------------

class SessionsControllerTest : public WorkoutPregeneratedControllerTest
{
protected:
    // Ties the controller to the route on top at this moment, so call it while the sessions page
    // is on top. The caller owns the result and can end the page early by resetting it.
    std::unique_ptr<SessionsController> startPage()
    {
        auto controller = std::make_unique<SessionsController>();
        controller->start(container, &navigator, navigator.topRouteId());
        return controller;
    }
    // The model's rows, one field of each.
    static QStringList column(ListValueModel *model, const char *field)
    {
        QStringList out;
        for (int row = 0; row < model->count(); ++row)
            out << model->get(row).value(QLatin1String(field)).toString();
        return out;
    }
    // True for content and for error alike, so callers check the phase afterwards. False means the
    // wait timed out.
    bool settles(SessionsController &controller)
    {
        return waitUntil([&] { return controller.phase() != PagePhase::Loading; });
    }
};

TEST_F(SessionsControllerTest, EachFormShowsItsListsAsRows)
{
    // Only template 2 gets a description; the card check at the end of this test needs it.
    repository->all[1].description = QStringLiteral("Core work.");
    struct Case
    {
        const char *what;
        std::optional<Json> categories;
        QList<WorkoutTemplate> recommended;
        SessionsController::Kind kind;
        QStringList recommendedNames, categoryNames, workoutNames;
    };
    const std::vector<Case> cases = {
        {"no category",
         std::nullopt,
         {tmpl(1, {"strength"})},
         SessionsController::Grid,
         {"T1"},
         {},
         {"T1", "T2", "T3"}},
        {"categories",
         Json::parse(R"([{"name": "Strength", "tags": ["strength"]}, {"name": "Mobility", "tags": ["stretch"]}])"),
         {tmpl(1, {"strength"})},
         SessionsController::Recommended,
         {"T1"},
         {"Strength", "Mobility"},
         {}},
        {"nothing matches, nothing recommended",
         Json::parse(R"([{"name": "X", "tags": ["x"]}])"),
         {},
         SessionsController::Empty,
         {},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the page starts, because the load copies the list when the request is
        // answered.
        repository->recommended = c.recommended;
        configure(QStringLiteral("u1"), c.categories);
        const auto controller = startPage();
        // Holds in every round, as the controller of the round before is destroyed at the end of
        // the loop body and the new page begins with a load of its own.
        EXPECT_EQ(controller->phase(), PagePhase::Loading);
        ASSERT_TRUE(settles(*controller));
        EXPECT_EQ(controller->phase(), PagePhase::Content);
        EXPECT_EQ(controller->kind(), c.kind);
        EXPECT_EQ(column(controller->recommended(), "name"), c.recommendedNames);
        EXPECT_EQ(column(controller->categories(), "name"), c.categoryNames);
        EXPECT_EQ(column(controller->workouts(), "name"), c.workoutNames);
    }
    // A category row holds its sessions as cards, each with one name for a screen reader.
    const auto controller = startPage();
    // Changed after the page has started, so the new row also shows that a running page follows
    // the configuration.
    configure(QStringLiteral("u1"), Json::parse(R"([{"name": "Mobility", "tags": ["stretch"]}])"));
    // Waits for the row itself. The configuration left by the last case matches nothing, so the
    // count can reach 1 only through the new one.
    ASSERT_TRUE(waitUntil([&] { return controller->categories()->count() == 1; }));
    const QVariantList sessions = controller->categories()->get(0).value(QStringLiteral("sessions")).toList();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].toMap().value(QStringLiteral("templateId")).toLongLong(), 2);
    EXPECT_EQ(sessions[0].toMap().value(QStringLiteral("accessibleName")).toString(),
              QStringLiteral("T2, 20 min, Core work."));
}

TEST_F(SessionsControllerTest, AFailedRequestIsTheErrorPhaseAndANewUserLoadsAgain)
{
    repository->fail = true;
    configure(QStringLiteral("u1"), std::nullopt);
    const auto controller = startPage();
    ASSERT_TRUE(settles(*controller));
    EXPECT_EQ(controller->phase(), PagePhase::Error);

    repository->fail = false;
    configure(QStringLiteral("u2"), std::nullopt);
    // The same controller goes from error back to loading without being started again.
    EXPECT_EQ(controller->phase(), PagePhase::Loading) << "a reload shows the loading view";
    ASSERT_TRUE(settles(*controller));
    EXPECT_EQ(controller->phase(), PagePhase::Content);
    EXPECT_EQ(column(controller->workouts(), "name"), (QStringList{"T1", "T2", "T3"}));
}

// The page goes while its lists are asked for: the holder goes with it, and the answer that
// arrives later touches nothing.
TEST_F(SessionsControllerTest, LeavingWhileTheListsLoadDropsThem)
{
    configure(QStringLiteral("u1"), std::nullopt);
    // watch() isn't called in this test, so the page's controller is the one listener it sets up.
    auto controller = startPage();
    // Makes sure a request is really waiting before the page goes.
    ASSERT_TRUE(waitUntil([&] { return repository->inFlight == 1; }));
    controller.reset();
    container.flush();
    // The fake's request still runs to its end after the page is gone; the events processed next
    // give its late answer the chance to arrive.
    EXPECT_TRUE(waitUntil([&] { return repository->inFlight == 0; }));
    zuno::test::processEvents();
    EXPECT_FALSE(container.exists(workoutPregeneratedControllerProvider));
}

TEST_F(SessionsControllerTest, ATapOpensAListedTemplateOnceFromTheTopPage)
{
    configure(QStringLiteral("u1"), std::nullopt);
    const auto controller = startPage();
    ASSERT_TRUE(settles(*controller));

    // Id 99 isn't listed. 1.5 must not be cut down to 1, which is listed, and a negative number
    // matches nothing.
    for (const double notListed : {99.0, 1.5, -1.0}) {
        controller->open(notListed);
        EXPECT_EQ(navigator.depth(), 1) << notListed;
    }
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::nullopt);

    for (int time = 0; time < 2; ++time) {
        controller->open(2);
        controller->open(3); // a second tap as the loading page comes in
        EXPECT_EQ(navigator.depth(), 2);
        EXPECT_EQ(navigator.top(), SessionLoadingPage::route());
        // Still 2: the second tap came when the sessions page was no longer on top, so it changed
        // neither the route nor the selection.
        EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::optional<qint64>(2));
        navigator.pop();
        container.read(selectedWorkoutIdProvider.notifier())->set(std::nullopt);
    }
}

TEST(SessionCards, OneNameSaysTitleDurationAndDescriptionOnce)
{
    WorkoutTemplate t = tmpl(4, {});
    t.name = QStringLiteral("Core Blast");
    t.duration = 15;
    t.linkToImage = QString();
    t.description = QStringLiteral("Core work.");
    const SessionCard card = sessionCard(t);
    EXPECT_EQ(card, (SessionCard{4, "Core Blast", "", "15 min", "Core work.", "Core Blast, 15 min, Core work."}));
    // Without a description the name has to end after the duration, with no trailing comma.
    t.description.clear();
    EXPECT_EQ(sessionCard(t).accessibleName, QStringLiteral("Core Blast, 15 min")) << "no empty part";
    // If the parts were joined by chained QString::arg calls, the "%1" inside the name could be
    // replaced by a later part.
    t.name = QStringLiteral("50%1 off");
    EXPECT_EQ(sessionCard(t).accessibleName, QStringLiteral("50%1 off, 15 min")) << "a name is no placeholder";
}

} // namespace
