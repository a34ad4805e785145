/*
 * Drives a dashboard controller against a container and a navigator that the fixture passes to it
 * through an override. Configuration replaced in the module keys comes back as rows of the tile
 * model, and a tap comes back as a route pushed on the navigator. The controller is started with
 * the id of the route on top at that moment, and it pushes only while that page is uncovered.
 */
#include "features/dashboard/provider/dashboard_routes.h"
#include "features/dashboard/view/health_dashboard_controller.h"
#include "features/health_score/domain/health_score_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"

#include "support/qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace zuno;

namespace {

class HealthDashboardControllerTest : public ::testing::Test
{
protected:
    HealthDashboardControllerTest()
        : navigator(HealthDashboardPage::route()),
          container(std::make_unique<Container>(std::vector<Override>{navigatorProvider.overrideWithValue(&navigator)}))
    {
        controller.start(*container, &navigator, navigator.topRouteId());
    }

    void configure(const QList<QString> &items)
    {
        ModuleKeys::Changes changes;
        changes.dashboardItems = items;
        container->read(moduleKeysManagerProvider.notifier())->replace(changes);
        // Delivers the replaced keys at once, so the next keys() call reads the new rows without
        // running an event loop.
        container->flush();
    }
    QStringList keys()
    {
        QStringList out;
        QAbstractListModel *model = controller.tiles();
        // The role is found by its name, so the test does not depend on its number. QHash::key()
        // gives 0 when no role has that name.
        const int role = model->roleNames().key("itemKey");
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->data(model->index(i), role).toString();
        return out;
    }

    // The container and the controller both hold this address, so the navigator is declared first
    // and destroyed last. The container sits behind a pointer so that a test can end it before the
    // controller.
    Navigator navigator;
    std::unique_ptr<Container> container;
    HealthDashboardController controller;
};

TEST_F(HealthDashboardControllerTest, TilesFollowTheConfigurationRowByRow)
{
    EXPECT_EQ(keys(), (QStringList{"assessments", "prescriptions", "session-builder", "minis", "health-score"}));

    QSignalSpy reset(controller.tiles(), &QAbstractItemModel::modelReset);
    // The rows keep the dashboard's own order rather than the configured one: health-score is
    // given first but shown second. The key "workouts" matches no tile and gives no row.
    configure({"health-score", "assessments", "workouts"});
    EXPECT_EQ(keys(), (QStringList{"assessments", "health-score"}));
    EXPECT_EQ(reset.count(), 0) << "the kept tiles keep their delegates";

    configure({});
    EXPECT_EQ(keys(), QStringList{});
}

TEST_F(HealthDashboardControllerTest, ATileOpensItsPageOnlyFromTheTop)
{
    controller.openTile(QStringLiteral("workouts"));
    EXPECT_EQ(navigator.depth(), 1) << "a key outside the table opens nothing";

    controller.openTile(QStringLiteral("health-score"));
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), HealthScorePage::route());

    // A second tap (or a screen reader's press) while the page is on top opens nothing more.
    controller.openTile(QStringLiteral("minis"));
    EXPECT_EQ(navigator.depth(), 2);

    navigator.pop();
    controller.openTile(QStringLiteral("minis"));
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), SessionsPage::route());
}

TEST_F(HealthDashboardControllerTest, NothingHappensOnceTheContainerIsGone)
{
    // From here the controller outlives its container, and the navigator, still alive, shows that
    // the tap pushed nothing.
    container.reset();
    controller.openTile(QStringLiteral("assessments"));
    EXPECT_EQ(navigator.depth(), 1);
}

} // namespace
