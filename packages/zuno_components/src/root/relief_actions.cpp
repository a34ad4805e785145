/*
 * Opens the relief flow from a QML handler: the attached object finds the container of the item it
 * is attached to, prepares the flow for the id, then pushes its page.
 */
#include "root/relief_actions.h"

#include "features/relief/domain/relief_flow_controller.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_scope.h"
#include "qml/qml_value.h"
#include "routing/pages.h"

namespace zuno {

Container *ReliefActions::container() const
{
    // The constructor hands the attachee to QObject as parent, so parent() is the item whose
    // handler made the call.
    return containerFor(parent());
}

void ReliefActions::openFlow(const QVariant &reliefId)
{
    Container *c = container();
    if (!c)
        return;
    const qint64 id = fromQml<qint64>(reliefId);
    // Before the push, so the page is not built on a flow that has yet to be re-entered.
    relief::reenterReliefFlow(*c, id);
    if (Navigator *navigator = c->read(navigatorProvider))
        navigator->push(ReliefFlowPage::route(id)); // the page's result is not awaited
}

} // namespace zuno
