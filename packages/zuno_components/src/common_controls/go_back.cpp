/*
 * Picks between exitSDK and closeRoute from the flag captured at drawing time; without a
 * navigator, the second choice does nothing.
 */
#include "common_controls/go_back.h"

#include "navigation/navigator_provider.h"
#include "services/exit_sdk.h"

namespace zuno {

void goBack(Container &container, bool couldPopWhenDrawn, int routeId)
{
    if (!couldPopWhenDrawn) {
        exitSDK(container);
        return;
    }
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->closeRoute(routeId);
}

} // namespace zuno
