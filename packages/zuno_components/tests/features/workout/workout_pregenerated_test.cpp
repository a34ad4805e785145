/*
 * Exercises the pregenerated workout rules on plain values, then the controller inside a container
 * whose repository is a fake answering from lists. In the controller tests data runs from
 * configure(), which replaces the module keys, through two repository requests to the state that
 * settled() returns. The fixture shares one repository object with the container, so a test can
 * change its lists or make it fail between two loads. Loading tests call configure() first, then
 * watch(), then settled(), because a result is only meaningful once loading has ended.
 */
#include "features/workout/data/workout_repository_provider.h"
#include "features/workout/pregenerated/pregenerated_holders.h"
#include "features/workout/pregenerated/workout_pregenerated_controller.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "qml/qml_value.h"
#include "routing/pages.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::workout;
using rec::Json;
using zuno::test::waitUntil;

namespace {

// The name is derived from the id, so tmpl(1, ...) is called "T1". Fields not set here keep their
// defaults. The image is filled in unless a test passes an empty one.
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

// Leaves the template list empty, which is also what the reader produces for a category configured
// with only a name and tags.
WorkoutCategory category(QString name, QList<QString> tags)
{
    return WorkoutCategory{std::move(name), std::move(tags), {}};
}

// Keeps order and duplicates, so comparing the ids also checks the order of the templates and that
// none is listed twice.
QList<qint64> idsOf(const QList<WorkoutTemplate> &templates)
{
    QList<qint64> out;
    for (const auto &t : templates)
        out.push_back(t.id);
    return out;
}

TEST(WorkoutPregeneratedRules, CategoriesMatchByExactTags)
{
    // Templates 2 and 3 share "core", so one category can collect several templates. Template 4
    // has no tags and appears in no expected list.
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
    // One shared tag is enough: Mobility asks for "mobility" or "stretch" and gets template 2
    // through "stretch" alone. For All, template 1 comes in by "strength" and 2 and 3 by "core".
    // The ids follow the template list, not the order of the tags.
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
        // Names and ids are gathered in result order, so the comparison also fails when categories
        // come back in another order than configured.
        QList<std::pair<QString, QList<qint64>>> got;
        for (const auto &m : matchCategories(k.categories, {a, b, c, d}))
            got.push_back({m.name, idsOf(m.workoutTemplates)});
        EXPECT_EQ(got, k.expected) << k.what;
    }
}

TEST(WorkoutPregeneratedRules, MatchReplacesTheConfiguredTemplatesAndKeepsNameAndTags)
{
    // Template 99 carries the matching tag but is missing from the list passed as second argument.
    // The result must hold only template 1, which shows that matches are taken from that list and
    // not added to the configured ones.
    WorkoutCategory configured{QStringLiteral("Strength"), {QStringLiteral("strength")}, {tmpl(99, {"strength"})}};
    const auto matched = matchCategories({configured}, {tmpl(1, {"strength"})});
    // Stops the test on a wrong size, since the lines below index the first element.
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
        // Filled by position in the cases: recommended templates, categories with their templates,
        // then the full list.
        WorkoutPregeneratedState state;
        PregeneratedContentKind kind;
    };
    // A full list that isn't empty decides for grid, whether or not something is recommended.
    // Without it, either a recommended template or a category row gives recommended, and empty
    // needs all three lists to be empty.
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
    // An absent value and a JSON null both mean that no category is configured. Neither is an
    // error, and configure() below relies on the null form.
    EXPECT_TRUE(readConfiguredCategories(std::nullopt).isEmpty());
    EXPECT_TRUE(readConfiguredCategories(Json(nullptr)).isEmpty());
    const auto read = readConfiguredCategories(
        Json::parse(R"([{"name": "Strength", "tags": ["strength"]}, {"name": "Mobility", "tags": ["a", "b"]}])"));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1], category("Mobility", {"a", "b"}));
    // In turn: an element that isn't an object, a missing name, a name of the wrong type, and an
    // object where the array belongs. The last one has a valid name, so only the outer shape can
    // make it fail.
    for (const char *bad : {R"([1])", R"([{"tags": ["x"]}])", R"([{"name": 3}])", R"({"name": "x"})"})
        EXPECT_THROW(readConfiguredCategories(Json::parse(bad)), std::exception) << bad;
}

TEST(WorkoutPregeneratedRules, TemplateComesBackFromItsQmlForm)
{
    // The id is 2^53 + 1, which a double can't hold: passing through a JavaScript number would
    // turn it into 9007199254740992 and the comparison would fail.
    WorkoutTemplate t = tmpl(9007199254740993, {"core", "mobility"}, QString());
    t.equipmentNeeded = {3, 4};
    t.description = QStringLiteral("d");
    t.numExercises = 5;
    EXPECT_EQ(workoutTemplateFromQml(toQml(t)), t);
    // A variant holding plain text is refused with an exception instead of becoming a default
    // template.
    EXPECT_THROW(workoutTemplateFromQml(QVariant(QStringLiteral("x"))), QmlArgumentError);
}

// ---- the controller, over a repository that answers from lists --------------------------------

struct FakeRepository final : IWorkoutRepository
{
    QList<WorkoutTemplate> recommended;
    QList<WorkoutTemplate> all;
    // Read when a request ends, not when it starts, so it must be set before the load it should
    // affect.
    bool fail = false;
    // One entry per request, in starting order. An empty second part stands for the request
    // without tags, which asks for the full list.
    std::vector<std::pair<QString, std::optional<QString>>> calls;
    // Counts requests that have started but not finished waiting. Its highest value tells whether
    // two of them ever overlapped.
    int inFlight = 0;
    int maxInFlight = 0;

    QCoro::Task<QList<Equipment>> fetchEquipment() override { co_return {}; }
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override { co_return {}; }
    QCoro::Task<Workout> getWorkoutFromAttributes(const QueryItems &) override { co_return {}; }
    QCoro::Task<Workout> getWorkout(const QString &, qint64) override { co_return {}; }
    // The tags are a reference read again after the wait, so the caller's argument has to live
    // until the request is done.
    QCoro::Task<QList<WorkoutTemplate>> getPregeneratedWorkouts(const QString &userId,
                                                                const std::optional<QString> &tags) override
    {
        calls.emplace_back(userId, tags);
        maxInFlight = std::max(maxInFlight, ++inFlight);
        // The wait opens a window in which a second request could start. Without it each call
        // would finish before the next began, and maxInFlight would stay 1 even for requests
        // started together.
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        // Comes before the throw, so a failed request doesn't leave the count too high for later
        // ones.
        --inFlight;
        if (fail)
            throw GeneralFailure(QStringLiteral("Error getPregeneratedWorkouts"));
        co_return QList<WorkoutTemplate>(tags ? recommended : all); // a copy: co_return would move from the member
    }
};

class WorkoutPregeneratedControllerTest : public ::testing::Test
{
protected:
    WorkoutPregeneratedControllerTest()
        : container({workoutRepositoryProvider.overrideWith(
                         [this](Ref) -> std::shared_ptr<IWorkoutRepository> { return repository; }),
                     navigatorProvider.overrideWithValue(&navigator)})
    {
        // Default data: template 1 is recommended and also part of the full list.
        repository->recommended = {tmpl(1, {"strength"})};
        repository->all = {tmpl(1, {"strength"}), tmpl(2, {"stretch", "core"}), tmpl(3, {"core"})};
    }

    // Replaces the keys and flushes before returning, so that a watched controller already reports
    // loading when the caller next reads it. Without categories a JSON null is stored.
    void configure(const QString &userId, std::optional<Json> categories)
    {
        ModuleKeys::Changes changes;
        changes.userId = userId;
        changes.workoutCategories = categories ? *categories : Json(nullptr);
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }

    // The state once loaded, watched the way the page watches it.
    AsyncValue<WorkoutPregeneratedState> settled()
    {
        // A timeout is recorded as a failure but doesn't stop the test. The current value is
        // returned even then, so callers check it before using it.
        EXPECT_TRUE(waitUntil([&] { return !container.read(workoutPregeneratedControllerProvider).isLoading(); }));
        return container.read(workoutPregeneratedControllerProvider);
    }

    // Declared before the container, which refers to the repository and the navigator: members are
    // destroyed in reverse order, so both outlive it. The subscription comes after the container
    // and goes first.
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    // Starts with one page on the stack, so a single push gives depth 2.
    Navigator navigator{SessionsPage::route()};
    Container container;
    Subscription page;
    void watch()
    {
        // Stored in the fixture so that the subscription lasts beyond this call and later
        // configure() calls reach a watched controller.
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
    // Had the second request started before the first ended, this would be 2.
    EXPECT_EQ(repository->maxInFlight, 1);
    EXPECT_EQ(idsOf(state.valueOrNull()->recommendedWorkouts), (QList<qint64>{1}));
    EXPECT_EQ(idsOf(state.valueOrNull()->workouts), (QList<qint64>{1, 2, 3})) << "no category: every template";
    EXPECT_TRUE(state.valueOrNull()->categoriesWithWorkouts.isEmpty());
    EXPECT_EQ(container.read(pregeneratedContentKindProvider), QStringLiteral("grid"));
}

TEST_F(WorkoutPregeneratedControllerTest, ConfiguredCategoriesEmptyTheFullList)
{
    // Over the default data, Strength takes template 1 and Mobility takes template 2 through
    // "stretch". Template 3 has only "core", fits neither and appears nowhere in the state.
    configure(QStringLiteral("u1"), Json::parse(R"([{"name": "Strength", "tags": ["strength"]},
        {"name": "Mobility", "tags": ["mobility", "stretch"]}])"));
    watch();
    const auto state = settled();
    ASSERT_TRUE(state.hasValue()) << state.errorText().toStdString();
    const auto &value = *state.valueOrNull();
    EXPECT_TRUE(value.workouts.isEmpty());
    ASSERT_EQ(value.categoriesWithWorkouts.size(), 2);
    EXPECT_EQ(idsOf(value.categoriesWithWorkouts[0].workoutTemplates), (QList<qint64>{1}));
    EXPECT_EQ(idsOf(value.categoriesWithWorkouts[1].workoutTemplates), (QList<qint64>{2}));
    EXPECT_EQ(container.read(pregeneratedContentKindProvider), QStringLiteral("recommended"));

    // Categories that match nothing and nothing recommended: the empty state.
    repository->recommended = {};
    // The user stays the same, so the changed categories alone must cause the new load. The
    // recommended list is emptied beforehand because the fake reads it during that load.
    configure(QStringLiteral("u1"), Json::parse(R"([{"name": "X", "tags": ["x"]}])"));
    const auto empty = settled();
    ASSERT_TRUE(empty.hasValue());
    EXPECT_EQ(*empty.valueOrNull(), WorkoutPregeneratedState{});
    EXPECT_EQ(container.read(pregeneratedContentKindProvider), QStringLiteral("empty"));
}

TEST_F(WorkoutPregeneratedControllerTest, NewUserRequestsAgainAndFailuresEndInTheErrorState)
{
    configure(QStringLiteral("u1"), std::nullopt);
    watch();
    settled();
    configure(QStringLiteral("u2"), std::nullopt);
    // The first user's result must not pass as the new user's: right after the change the
    // controller reports loading.
    EXPECT_TRUE(container.read(workoutPregeneratedControllerProvider).isLoading());
    settled();
    // Two requests for each of the two users, so index 3 is the second user's request for the full
    // list.
    ASSERT_EQ(repository->calls.size(), 4);
    EXPECT_EQ(repository->calls[3].first, QStringLiteral("u2"));

    repository->fail = true;
    configure(QStringLiteral("u3"), std::nullopt);
    EXPECT_TRUE(settled().hasError());

    repository->fail = false;
    repository->calls.clear();
    // The repository answers normally again, so the error can only come from the name that is a
    // number. Unreadable categories fail the whole state, although both lists could be fetched.
    configure(QStringLiteral("u4"), Json::parse(R"([{"name": 1}])"));
    const auto bad = settled();
    EXPECT_TRUE(bad.hasError());
    EXPECT_FALSE(bad.hasValue()) << "nothing partly shown";
}

TEST_F(WorkoutPregeneratedControllerTest, OpeningAnItemSelectsItsTemplateAndPushesTheLoadingPage)
{
    // The second round opens the same id again after the page was popped and the selection
    // cleared, so opening must not depend on the id being new.
    for (int time = 0; time < 2; ++time) {
        openMiniWorkout(container, 42);
        EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::optional<qint64>(42));
        EXPECT_EQ(navigator.top(), SessionLoadingPage::route());
        EXPECT_EQ(navigator.depth(), 2);
        navigator.pop();
        container.read(selectedWorkoutIdProvider.notifier())->set(std::nullopt);
    }
}

TEST_F(WorkoutPregeneratedControllerTest, CurrentItemHasNoValueOutsideAScope)
{
    EXPECT_ANY_THROW(container.read(currentMiniWorkoutProvider));
    // The child container supplies the item for its own scope, while the parent read above throws
    // because nothing provides a value there.
    Container scope(container, {currentMiniWorkoutProvider.overrideWithValue(tmpl(7, {}))});
    EXPECT_EQ(scope.read(currentMiniWorkoutProvider).id, 7);
}

} // namespace
