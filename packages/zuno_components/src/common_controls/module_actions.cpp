/*
 * Runs the exit and back actions in the container that serves the attached control, and does
 * nothing when there is none.
 */
#include "common_controls/module_actions.h"

#include "common_controls/go_back.h"
#include "qml/holder_scope.h"
#include "qml/item_tree.h"
#include "qml/navigator_route.h"
#include "services/exit_sdk.h"

namespace zuno {

Container *ModuleActions::container() const
{
    return containerFor(parent());
}

void ModuleActions::exitSDK()
{
    if (Container *c = container())
        zuno::exitSDK(*c);
}

void ModuleActions::back(bool couldPopWhenDrawn)
{
    // A control outside every RouteLayer passes route id 0 to goBack.
    const RouteLayer *layer = detail::enclosing<RouteLayer>(parent());
    if (Container *c = container())
        goBack(*c, couldPopWhenDrawn, layer ? layer->routeId() : 0);
}

} // namespace zuno
