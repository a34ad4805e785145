#include "common_controls/module_actions.h"

#include "navigation/navigator_provider.h"
#include "qml/platform_qml.h"
#include "services/exit_sdk.h"

#include <QQmlEngine>

namespace zuno {

Container *ModuleActions::container() const
{
    return rootContainer(qmlEngine(this));
}

void ModuleActions::exitSDK()
{
    if (Container *c = container())
        zuno::exitSDK(*c);
}

void ModuleActions::back(bool couldPopWhenDrawn)
{
    Container *c = container();
    if (!c)
        return;
    if (couldPopWhenDrawn) {
        if (Navigator *navigator = c->read(navigatorProvider))
            navigator->pop();
    } else {
        zuno::exitSDK(*c);
    }
}

void ModuleActions::pop(const QVariant &result)
{
    if (Container *c = container())
        if (Navigator *navigator = c->read(navigatorProvider))
            navigator->pop(result);
}

} // namespace zuno
