/*
 * Finds the container through the attached object's parent, the tile, and hands it the key;
 * without a container a tap does nothing.
 */
#include "root/landing_actions.h"

#include "features/dashboard/provider/dashboard_tiles.h"
#include "qml/holder_scope.h"

namespace zuno {

Container *LandingActions::container() const
{
    return containerFor(parent());
}

void LandingActions::openTile(const QString &itemKey)
{
    if (Container *c = container())
        openLandingTile(*c, itemKey);
}

} // namespace zuno
