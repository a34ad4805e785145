/*
 * Pins down the dashboard's tiles: a fixed table, the selection a configuration makes from it, and
 * the page each key opens. Most checks call the plain functions directly; the last two tests go
 * through a container, one to see a tap reach the navigator and one to see the tile list follow
 * the configured items. The item key ties it together, since selection and routing both match on
 * it exactly.
 */
#include "features/assessments/provider/assessments_routes.h"
#include "features/dashboard/provider/dashboard_routes.h"
#include "features/dashboard/provider/dashboard_tiles.h"
#include "features/health_score/domain/health_score_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// Keeps order and duplicates, so comparing the result also catches a tile that is misplaced or
// shown twice.
QStringList keysOf(const std::vector<DashboardTile> &tiles)
{
    QStringList keys;
    for (const DashboardTile &tile : tiles)
        keys << tile.itemKey;
    return keys;
}

TEST(DashboardTilesTest, TheTableInItsFixedOrder)
{
    const auto &table = dashboardTileTable();
    // An assert, not an expect: the lines below index up to 4 and must not run on a shorter table.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (DashboardTile{"assessments", "assets/icon_assessments.svg", "Assessments",
                                       "Assess your movement health with a short series of functional tests."}));
    EXPECT_EQ(table[1], (DashboardTile{"prescriptions", "assets/icon_prescriptions.svg", "Prescriptions",
                                       "See the best exercises for your body, based on your assessment results."}));
    EXPECT_EQ(table[2], (DashboardTile{"session-builder", "assets/icon_buildr.svg", "Session Builder",
                                       "Create a session custom-tailored to challenge you at the right level."}));
    EXPECT_EQ(table[3], (DashboardTile{"minis", "assets/icon_minis.svg", "Your Sessions",
                                       "Choose a short pre-made session to improve how you feel, fast."}));
    // This icon path is spelled with hyphens and the others with an underscore, so paths cannot be
    // built from the keys by one pattern.
    EXPECT_EQ(table[4], (DashboardTile{"health-score", "assets/icon-health-score.svg", "zuno Health Score",
                                       "Check in on your movement health to see where to focus next."}));
}

// The configured list says which tiles appear, not where: a table row is shown once if its key is
// in the list, and configured keys without a row are dropped.
TEST(DashboardTilesTest, SelectionKeepsTheTableOrderAndMatchesExactly)
{
    struct Case
    {
        QList<QString> items;
        QStringList shown;
    };
    // Asking for health-score before assessments still shows assessments first, and minis three
    // times gives one tile. Case and spaces count: of "Assessments", "health-score ", " minis" and
    // "prescriptions", just the last matches.
    const std::vector<Case> cases = {
        {ModuleKeys::defaultDashboardItems(),
         {"assessments", "prescriptions", "session-builder", "minis", "health-score"}},
        {{"health-score", "assessments"}, {"assessments", "health-score"}},
        {{}, {}},
        {{"workouts"}, {}},
        {{"minis", "minis", "minis"}, {"minis"}},
        {{"Assessments", "health-score ", " minis", "prescriptions"}, {"prescriptions"}},
        {{"", "session-builder", "relief"}, {"session-builder"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keysOf(selectDashboardTiles(c.items)), c.shown) << QStringList(c.items).join(',').toStdString();
}

// Keys and page names need not agree: minis opens the sessions page. A key with other capitals
// gives nullopt, and so does directory, which has a page but no tile.
TEST(DashboardTilesTest, EachTileOpensItsPage)
{
    EXPECT_EQ(landingTileRoute("assessments"), AssessmentsPage::route());
    EXPECT_EQ(landingTileRoute("prescriptions"), PrescriptionsPage::route());
    EXPECT_EQ(landingTileRoute("session-builder"), SessionBuilderPage::route());
    EXPECT_EQ(landingTileRoute("minis"), SessionsPage::route());
    EXPECT_EQ(landingTileRoute("health-score"), HealthScorePage::route());
    EXPECT_EQ(landingTileRoute("Minis"), std::nullopt);
    EXPECT_EQ(landingTileRoute("directory"), std::nullopt);
}

TEST(DashboardTilesTest, OpeningATilePushesItsRouteAndAnUnknownOneNothing)
{
    Navigator navigator(HealthDashboardPage::route());
    Container container({navigatorProvider.overrideWithValue(&navigator)});

    // The unknown key comes first, while the stack holds just the dashboard, so a depth of 1
    // proves that nothing was pushed.
    openLandingTile(container, "workouts");
    EXPECT_EQ(navigator.depth(), 1);

    openLandingTile(container, "health-score");
    // Stops the test here if nothing was pushed, since the checks below rely on two pages being on
    // the stack.
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), HealthScorePage::route());
    EXPECT_EQ(navigator.routeAt(0), HealthDashboardPage::route()) << "pushed, not replaced";
}

// An unconfigured container shows all five tiles, as the default items name every key of the
// table. Replacing the items must then change what the same provider returns, without a new
// container.
TEST(DashboardTilesTest, HolderFollowsTheConfiguredItems)
{
    Container container;
    EXPECT_EQ(keysOf(container.read(dashboardTilesProvider)).size(), 5);

    ModuleKeys::Changes changes;
    changes.dashboardItems = QList<QString>{"prescriptions"};
    container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    // Flushed before the read, so the check sees the tiles worked out from the new items.
    container.flush();
    EXPECT_EQ(keysOf(container.read(dashboardTilesProvider)), QStringList{"prescriptions"});
}

} // namespace
