/*
 * Shows the configured dashboard tiles as a list model and passes taps on. After the start, each
 * new selection from the provider is applied to the model by item key, and a tap returns with that
 * same key.
 */
#include "features/dashboard/view/health_dashboard_controller.h"

#include "features/dashboard/provider/dashboard_tiles.h"
#include "features/dashboard/view/landing_tile.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

namespace zuno {

HealthDashboardController::HealthDashboardController(QObject *parent)
    : PageController(parent), tiles_(detail::rolesOf<DashboardTile>())
{}

HealthDashboardController::~HealthDashboardController() = default;

void HealthDashboardController::started()
{
    subscription_ = context_.container()->listen(
        dashboardTilesProvider,
        [this](const std::vector<DashboardTile> &tiles) {
            // Values and keys come from the same vector, so they match by position.
            tiles_.apply(toQml(tiles).toList(), detail::rowKeysOf(tiles));
        },
        true);
}

void HealthDashboardController::openTile(const QString &itemKey)
{
    openLandingTileFrom(context_, itemKey);
}

} // namespace zuno
