/*
 * Checks the assessment list from two sides. The counter, the next-assessment rule, the tap and
 * the row layout run on categories built by hand, without a server. The fixture tests then load
 * the same kind of data over HTTP into assessmentsProvider and watch the counter, the next id and
 * the page controller follow it through loading, refresh, user change and failure. Those loads are
 * asynchronous, so each test waits for the list to settle before it compares loaded values.
 */
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessment_series/provider/assessment_series_routes.h"
#include "features/assessments/provider/assessment_rows.h"
#include "features/assessments/provider/assessment_tiles.h"
#include "features/assessments/provider/assessments_provider.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/assessments/view/assessments_controller.h"
#include "features/directory/view/directory_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"

#include "assessment_test_content.h"
#include "support/async.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;
using api::AssessmentType;

namespace {

// The counter is a pair of completed and total tiles, summed over categories without removing
// duplicates: two categories with the same four tiles, one done, give 2 of 8.
TEST(AssessmentsCounterTest, CountsTilesOverEveryCategory)
{
    struct Case
    {
        const char *what;
        AssessmentCategories categories;
        AssessmentsCounter expected;
        const char *text;
    };
    // In the last case the series holds two assessments but adds one to the total, and the empty
    // category adds nothing: series 101 done and tile 3 open make 1 of 2.
    const std::vector<Case> cases = {
        {"no categories", {}, {0, 0}, "0/0 complete"},
        {"three tiles, one complete",
         {category(0, {singleTile(1, true), singleTile(2), singleTile(3)})},
         {1, 3},
         "1/3 complete"},
        {"a tile in two categories counts in each",
         {category(1, {singleTile(1, true), singleTile(2), singleTile(3), singleTile(4)}),
          category(2, {singleTile(1, true), singleTile(2), singleTile(3), singleTile(4)})},
         {2, 8},
         "2/8 complete"},
        {"series tiles count as one tile each",
         {category(1, {seriesTile(101, {makeAssessment(1), makeAssessment(2)}, true), singleTile(3)}), category(2, {})},
         {1, 2},
         "1/2 complete"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(countAssessments(c.categories), c.expected) << c.what;
        EXPECT_EQ(counterText(countAssessments(c.categories)), QString::fromLatin1(c.text)) << c.what;
    }
}

// The rule finds the first category with a single tile of that id and looks at the tile right
// after it. A series tile there, or the category's end, gives nullopt; the search does not skip
// ahead.
TEST(NextAssessmentIdTest, FollowingSingleTileOfTheSameCategory)
{
    // Id 6 is placed twice on purpose: last in category 2 and before 11 in category 4. Expecting
    // nullopt for it shows that the search stops at the first match; going on would give 11.
    const AssessmentCategories categories = {
        category(1, {singleTile(1), singleTile(2), singleTile(3), singleTile(4)}),
        category(2, {singleTile(5), seriesTile(101, {makeAssessment(8)}), singleTile(6)}),
        // A series tile that shares the number of a later single tile must not be taken for it.
        category(3, {seriesTile(7, {makeAssessment(9)}), singleTile(7), singleTile(10)}),
        category(4, {singleTile(6), singleTile(11)}),
    };
    struct Case
    {
        qint64 id;
        std::optional<qint64> expected;
    };
    // For id 7, matching the series tile by mistake would return 7 itself, the single tile behind
    // it, instead of 10.
    const std::vector<Case> cases = {
        {2, 3},              // the second of four: the third
        {1, 2},              //
        {4, std::nullopt},   // the last of a category: none, not the next category's first
        {5, std::nullopt},   // a series tile follows: none
        {6, std::nullopt},   // the first category holding it counts (category 2, last)
        {7, 10},             // by the single tile's place, not the series tile's
        {42, std::nullopt},  // no tile carries it
        {101, std::nullopt}, // a series id is no assessment
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextAssessmentId(categories, c.id), c.expected) << c.id;
}

TEST(AssessmentTileTest, TapCountsAStartAndOpensTheTilesPage)
{
    // Declared before the container, which holds its address, so it is destroyed after it.
    Navigator navigator(AssessmentsPage::route());
    Container container({navigatorProvider.overrideWithValue(&navigator)});
    struct Case
    {
        assessments::AssessmentInfo tile;
        Route expected;
    };
    const std::vector<Case> cases = {
        {singleTile(12), AssessmentPage::route(12)},
        {singleTile(13, true), AssessmentPage::route(13)}, // completed tiles open like the others
        {seriesTile(101, {makeAssessment(1)}), AssessmentSeriesPage::route(101)},
    };
    // Running total over the cases: each tap must raise the stored count by exactly one, so the
    // three cases expect 1, 2 and 3, completed and series tiles included.
    qint64 started = 0;
    for (const auto &c : cases) {
        openAssessmentTile(container, c.tile);
        EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsStarted, ++started);
        EXPECT_EQ(navigator.top(), c.expected);
        // Back to the list page, so each case starts from the same stack.
        navigator.pop();
    }
}

// Shared setup for the tests that load from the server: three assessments, the first one answered,
// so a good load counts 1 of 3. The constructor configures the container but reads no list; the
// load starts when a test first reads or listens to something that needs it.
class AssessmentsHoldersTest : public ::testing::Test
{
protected:
    AssessmentsHoldersTest()
    {
        content.list = {makeAssessment(1), makeAssessment(2), makeAssessment(3)};
        content.answered = {1};
        configureFor(*container, content.server.baseUrl());
    }
    // Waits until the list is no longer loading, which is also true after a failed load, so a test
    // that expects data or an error must check for it. Reading the provider here starts the load
    // if nothing has yet.
    bool settled()
    {
        return waitUntil([&] { return !container->read(assessmentsProvider).isLoading(); });
    }

    // Declared before the container, so the container goes first at the end of a test while the
    // server still stands.
    AssessmentServer content;
    // Held by pointer so that a test can swap in a container with its own overrides.
    std::unique_ptr<Container> container = std::make_unique<Container>();
};

TEST_F(AssessmentsHoldersTest, CounterKeepsThePreviousListWhileARefreshRuns)
{
    // Held to the end of the test, so the counter keeps a listener through the refresh and the
    // user change.
    auto watching = container->listen(assessmentsCounterProvider, [](const AssessmentsCounter &) {});
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{0, 0})) << "first load";
    ASSERT_TRUE(settled());
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{1, 3}));

    // This changes the server's answer alone; the container still holds the old list until it is
    // invalidated below.
    content.answered = {1, 2};
    container->invalidate(assessmentsProvider);
    container->flush();
    // Asserted first so that the next check is known to read the counter during the refresh, not
    // after it.
    ASSERT_TRUE(container->read(assessmentsProvider).isRefreshing());
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{1, 3})) << "old tiles while refreshing";
    ASSERT_TRUE(settled());
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{2, 3}));

    // A new user reloads: nothing on offer until the new list arrives.
    configureFor(*container, content.server.baseUrl(), QStringLiteral("u-2"));
    // A change of user is a fresh load, not a refresh, so the former user's tiles are not carried
    // over and the counter falls to 0 of 0.
    EXPECT_FALSE(container->read(assessmentsProvider).isRefreshing());
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{0, 0}));
    ASSERT_TRUE(settled());
    // Still 2 of 3, because the server gives the same answered ids, 1 and 2, to whichever user
    // asks.
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{2, 3}));

    // Only the user id reloads the list: another configuration change asks nothing.
    const auto before = content.server.requestCount();
    ModuleKeys::Changes changes;
    changes.primaryColor = QStringLiteral("#112233");
    container->read(moduleKeysManagerProvider.notifier())->replace(changes);
    container->flush();
    // Gives a reload started by mistake the chance to reach the server before the counts are
    // compared.
    processEvents();
    EXPECT_EQ(content.server.requestCount(), before);
}

// The page's controller: its phase, rows and counter follow the list; a tap opens the tile's page,
// and a position outside the list (a row of a list replaced meanwhile) does nothing.
TEST_F(AssessmentsHoldersTest, TheControllerFollowsTheListAndOpensTiles)
{
    Navigator navigator(DirectoryPage::route());
    // The new container knows nothing of what the fixture configured in the old one, so
    // configureFor has to run again before the controller starts.
    container = std::make_unique<Container>(std::vector<Override>{navigatorProvider.overrideWithValue(&navigator)});
    configureFor(*container, content.server.baseUrl());
    AssessmentsController controller;
    controller.start(*container);
    EXPECT_EQ(controller.phase(), PagePhase::Loading);
    EXPECT_EQ(controller.rows()->rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return controller.phase() == PagePhase::Content; }));
    // The phase may change before the rows and the counter have caught up, so pending events run
    // first.
    processEvents();
    EXPECT_EQ(controller.counterText(), "1/3 complete");
    EXPECT_EQ(controller.rows()->rowCount(), 4) << "three tiles and the gap of the nameless category";

    // One step past each end: there is just category 0, with tiles 0 to 2, so category 1, tile 3
    // and both negative positions match nothing.
    for (const auto &[category, tile] : std::vector<std::pair<int, int>>{{1, 0}, {0, 3}, {-1, 0}, {0, -1}})
        controller.openTile(category, tile);
    // A depth of 1 means no page was pushed, and the count below shows that no start was recorded
    // either.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(container->read(usageDataManagerProvider).assessmentsStarted, 0);
    // The arguments are positions, not ids: tile 1 of category 0 is the second one, assessment 2.
    controller.openTile(0, 1);
    EXPECT_EQ(navigator.top(), AssessmentPage::route(2));
    EXPECT_EQ(container->read(usageDataManagerProvider).assessmentsStarted, 1);

    // One failing request of the three is enough to put the whole list in error.
    content.server.on("GET", "/api/v1/assessments_dimensions", FixtureResponse{500, "{}"});
    container->invalidate(assessmentsProvider);
    ASSERT_TRUE(waitUntil([&] { return controller.phase() == PagePhase::Error; }));
    processEvents();
    // A running refresh keeps the old counts, but a failed one drops them, even though 1 of 3 was
    // loaded before.
    EXPECT_EQ(controller.counterText(), "0/0 complete");
}

// Here the very first load fails, so there are no earlier tiles to fall back on. On a good load
// the assessment after 1 would be 2, so nullopt shows the effect of the error.
TEST_F(AssessmentsHoldersTest, CounterAndNextAreEmptyOnFailure)
{
    content.server.on("GET", "/api/v1/assessments_dimensions", FixtureResponse{500, "{}"});
    auto watching = container->listen(assessmentsCounterProvider, [](const AssessmentsCounter &) {});
    auto next = container->listen(nextAssessmentIdProvider(1), [](const std::optional<qint64> &) {});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(container->read(assessmentsProvider).hasError());
    EXPECT_EQ(container->read(assessmentsCounterProvider), (AssessmentsCounter{0, 0}));
    EXPECT_EQ(container->read(nextAssessmentIdProvider(1)), std::nullopt);
}

// The next id looks at the list if it is there but must not cause it to load: a page opened
// without the list makes no request for it.
TEST_F(AssessmentsHoldersTest, NextIsNullWhenTheListWasNeverLoadedAndNeverLoadsIt)
{
    auto next = container->listen(nextAssessmentIdProvider(1), [](const std::optional<qint64> &) {});
    EXPECT_EQ(container->read(nextAssessmentIdProvider(1)), std::nullopt);
    processEvents();
    // Asks with exists, since a read would create the provider and start the very load this rules
    // out.
    EXPECT_FALSE(container->exists(assessmentsProvider));
    EXPECT_EQ(content.server.requestCount(), 0u);

    // With the list shown, the rule follows it.
    auto list = container->listen(assessmentsProvider, [](const AsyncValue<AssessmentCategories> &) {});
    ASSERT_TRUE(settled());
    // Listens for another id now that the list is loaded: the nameless category holds 1, 2 and 3,
    // so 3 follows 2.
    auto again = container->listen(nextAssessmentIdProvider(2), [](const std::optional<qint64> &) {});
    EXPECT_EQ(container->read(nextAssessmentIdProvider(2)), std::optional<qint64>(3));
}

} // namespace

namespace {

// Each category gives a heading if it has a name, one row per tile and a closing gap. An empty
// category keeps its heading and gap.
TEST(AssessmentListRowsTest, HeadingsTilesAndGapsPerCategory)
{
    const AssessmentCategories categories = {
        category(1, {seriesTile(101, {makeAssessment(1)}), singleTile(2, true)}),
        {0, QString(), 0, {singleTile(3)}}, // nameless: no heading
        category(3, {}),
    };
    // Each row is flattened to kind, space and text, plus a mark when done. A gap has no text,
    // hence the trailing space in the expected "gap " entries.
    QStringList shown;
    for (const auto &row : assessmentListRows(categories))
        shown << row.kind + QLatin1Char(' ') + row.text + (row.isComplete ? QStringLiteral(" done") : QString());
    EXPECT_EQ(shown, (QStringList{"heading Category 1", "tile Series 101", "tile Assessment 2 done", "gap ",
                                  "tile Assessment 3", "gap ", "heading Category 3", "gap "}));

    // A new mark changes that row only: every key stays.
    AssessmentCategories marked = categories;
    // Tile 0 of the second category is row 4: heading, two tiles and a gap come before it as rows
    // 0 to 3.
    marked[1].assessmentInfos[0].isComplete = true;
    const auto before = assessmentListRows(categories);
    const auto after = assessmentListRows(marked);
    ASSERT_EQ(before.size(), after.size());
    // Keys identify a row, while equality compares its content. All eight keys must match, and row
    // 4 alone may differ.
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].key, after[i].key);
        EXPECT_EQ(before[i] == after[i], i != 4) << i;
    }
    // The tile's place, for the tap.
    EXPECT_EQ(after[4].category, 1);
    // Positions within the categories, the form openTile takes, and not ids: the category at
    // position 1 has id 0.
    EXPECT_EQ(after[4].tile, 0);
}

} // namespace
