/*
 * Guards a landing tile's tap before handing it to openLandingTile.
 */
#include "features/dashboard/view/landing_tile.h"

#include "features/dashboard/provider/dashboard_tiles.h"

namespace zuno {

void openLandingTileFrom(const PageContext &context, const QString &itemKey)
{
    Container *c = context.container();
    if (!c)
        return;
    // Without a navigator or a known route (id 0), being on top cannot be judged, so the tap goes
    // through.
    if (context.navigator() && context.routeId() != 0 && !context.isOnTop())
        return;
    openLandingTile(*c, itemKey);
}

} // namespace zuno
