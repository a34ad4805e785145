#include "root/landing_actions.h"

#include "features/dashboard/provider/dashboard_tiles.h"
#include "qml/platform_qml.h"

#include <QQmlEngine>

namespace zuno {

Container *LandingActions::container() const
{
    return rootContainer(qmlEngine(this));
}

void LandingActions::openTile(const QString &itemKey)
{
    if (Container *c = container())
        openLandingTile(*c, itemKey);
}

} // namespace zuno
