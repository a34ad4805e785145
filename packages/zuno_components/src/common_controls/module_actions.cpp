/*
 * Each action looks up the container afresh from the object it is attached to and does nothing
 * when there is none; the two that work on routes directly also need a navigator read from that
 * container.
 */
#include "common_controls/module_actions.h"

#include "common_controls/go_back.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_scope.h"
#include "routing/zuno_dialog.h"
#include "services/exit_sdk.h"

namespace zuno {

Container *ModuleActions::container() const
{
    // The parent is the attachee passed to the constructor.
    return containerFor(parent());
}

void ModuleActions::exitSDK()
{
    if (Container *c = container())
        zuno::exitSDK(*c);
}

void ModuleActions::back(bool couldPopWhenDrawn)
{
    if (Container *c = container())
        goBack(*c, couldPopWhenDrawn);
}

void ModuleActions::closeDialog()
{
    if (Container *c = container())
        if (Navigator *navigator = c->read(navigatorProvider))
            ZunoDialog::close(*navigator);
}

void ModuleActions::pop(const QVariant &result)
{
    if (Container *c = container())
        if (Navigator *navigator = c->read(navigatorProvider))
            navigator->pop(result);
}

} // namespace zuno
