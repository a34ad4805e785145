/*
 * Holds the fixed table of landing tiles, each paired with the function that makes its page's
 * route. The dashboard takes from it the tiles its configuration names, translated on the way out,
 * while a tap looks up the same table by item key and pushes the route. Both paths share one
 * table, so a tile that can be shown also has a page to open.
 */
#include "features/dashboard/provider/dashboard_tiles.h"

#include "features/assessments/provider/assessments_routes.h"
#include "features/health_score/domain/health_score_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"

#include <QCoreApplication>

#include <algorithm>

namespace zuno {

namespace {
// Keeps the route beside the tile instead of in it, so DashboardTile stays a plain record of what
// the view draws.
struct TileEntry
{
    DashboardTile tile;
    // A function rather than a ready Route: the route is made when the tile is opened, not when
    // the table is built.
    Route (*route)();
};

// Built on the first call and kept for the life of the process, so references and iterators into
// it stay valid. QT_TRANSLATE_NOOP only marks the texts for extraction; the table holds the source
// texts, which selectDashboardTiles later uses as translation keys. The order here is the order on
// screen.
const std::vector<TileEntry> &entries()
{
    static const std::vector<TileEntry> table = {
        {{QStringLiteral("assessments"), QStringLiteral("assets/icon_assessments.svg"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage", "Assessments")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage",
                                              "Assess your movement health with a short series of functional tests."))},
         &AssessmentsPage::route},
        {{QStringLiteral("prescriptions"), QStringLiteral("assets/icon_prescriptions.svg"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage", "Prescriptions")),
          QString::fromUtf8(QT_TRANSLATE_NOOP(
              "HealthDashboardPage", "See the best exercises for your body, based on your assessment results."))},
         &PrescriptionsPage::route},
        {{QStringLiteral("session-builder"), QStringLiteral("assets/icon_buildr.svg"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage", "Session Builder")),
          QString::fromUtf8(QT_TRANSLATE_NOOP(
              "HealthDashboardPage", "Create a session custom-tailored to challenge you at the right level."))},
         &SessionBuilderPage::route},
        {{QStringLiteral("minis"), QStringLiteral("assets/icon_minis.svg"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage", "Your Sessions")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage",
                                              "Choose a short pre-made session to improve how you feel, fast."))},
         &SessionsPage::route},
        {{QStringLiteral("health-score"), QStringLiteral("assets/icon-health-score.svg"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage", "zuno Health Score")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("HealthDashboardPage",
                                              "Check in on your movement health to see where to focus next."))},
         &HealthScorePage::route},
    };
    return table;
}
} // namespace

const std::vector<DashboardTile> &dashboardTileTable()
{
    // Copied once from entries() without the routes; the texts are still untranslated.
    static const std::vector<DashboardTile> tiles = [] {
        std::vector<DashboardTile> out;
        for (const TileEntry &e : entries())
            out.push_back(e.tile);
        return out;
    }();
    return tiles;
}

std::vector<DashboardTile> selectDashboardTiles(const QList<QString> &dashboardItems)
{
    std::vector<DashboardTile> out;
    // Walks the table, not the configured list: for "minis", "assessments", "minis" the result is
    // assessments, then minis, once each. The tile is taken by value because its texts are
    // overwritten below, and the shared table must keep its source texts.
    for (DashboardTile tile : dashboardTileTable()) {
        if (!dashboardItems.contains(tile.itemKey))
            continue;
        // In the host's language, when the module has it.
        tile.title = QCoreApplication::translate("HealthDashboardPage", tile.title.toUtf8().constData());
        // The context must equal the one in QT_TRANSLATE_NOOP, or the lookup misses and translate
        // returns the source text. The temporary UTF-8 bytes live until the call has returned.
        tile.text = QCoreApplication::translate("HealthDashboardPage", tile.text.toUtf8().constData());
        out.push_back(tile);
    }
    return out;
}

std::optional<Route> landingTileRoute(const QString &itemKey)
{
    const auto &table = entries();
    // The match is exact and case-sensitive, on the key alone; whether the configuration shows the
    // tile is not asked, so pages without the dashboard's list can use it too.
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const TileEntry &e) { return e.tile.itemKey == itemKey; });
    if (found == table.end())
        return std::nullopt;
    return found->route();
}

void openLandingTile(Container &container, const QString &itemKey)
{
    const std::optional<Route> route = landingTileRoute(itemKey);
    if (!route)
        return;
    // Without a navigator the tap does nothing.
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(*route); // the tile does not wait for the page's result
}

} // namespace zuno
