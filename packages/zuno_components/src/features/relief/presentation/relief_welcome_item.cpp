/*
 * Opens the flow page from the welcome page. The relief id and route id are stored as QML sets
 * them, attach() supplies the container, and getStarted() uses all three, doing nothing while the
 * container or a valid relief id is lacking.
 */
#include "features/relief/presentation/relief_welcome_item.h"

#include "features/relief/domain/relief_flow_controller.h"
#include "features/relief/domain/relief_routes.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_scope.h"
#include "qml/qml_value.h"

namespace zuno::relief {

ReliefWelcomeItem::ReliefWelcomeItem(QObject *parent) : QObject(parent) {}

ReliefWelcomeItem::~ReliefWelcomeItem() = default;

void ReliefWelcomeItem::setReliefId(double id)
{
    reliefIdValue_ = id;
    try {
        reliefId_ = fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        reliefId_.reset();
    }
    Q_EMIT setupChanged();
}

void ReliefWelcomeItem::setRouteId(int id)
{
    routeId_ = id;
    Q_EMIT setupChanged();
}

void ReliefWelcomeItem::componentComplete()
{
    if (Container *c = containerFor(this))
        attach(*c);
}

void ReliefWelcomeItem::attach(Container &container)
{
    container_ = &container;
    containerAlive_ = container.lifetime();
}

void ReliefWelcomeItem::getStarted()
{
    // The lifetime token is checked before destroying() is called on the pointer.
    if (!container_ || containerAlive_.expired() || container_->destroying() || !reliefId_)
        return;
    Navigator *navigator = container_->read(navigatorProvider);
    // With routeId 5, a second tap finds the pushed page's id on top instead of 5 and returns.
    if (!navigator || (routeId_ != 0 && navigator->topRouteId() != routeId_))
        return;
    // A failed flow starts its retry before the page that shows it is pushed.
    reenterReliefFlow(*container_, *reliefId_);
    navigator->push(ReliefFlowPage::route(*reliefId_)); // the page's result is not awaited
}

} // namespace zuno::relief
