#pragma once

#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The start that page controllers share: made by QML, a controller finds its container and route
// in the tree around it once its component is complete; a test hands them over with start().
// Either way started() runs then, with context_ holding the container, and subscribes the
// controller to its holders.
//
// It is no QML type of its own: registered (as an anonymous type), Qt 6.4 no longer assigned a
// controller to a typed property from inside a bound delegate (a binding loop, the property left
// null). A controller names it in full (`public zuno::PageController`): Qt 6.4's type registrar
// records a base only by the name as written, and without one qmllint takes the controller for
// no object at all.
class PageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    // A test's way in: the container and, where on-top rules apply, the navigator and route.
    void start(Container &container, Navigator *navigator = nullptr, int routeId = 0)
    {
        context_.set(container, navigator, routeId);
        started();
    }

    void classBegin() override {}
    void componentComplete() override
    {
        if (context_.resolve(this))
            started();
    }

protected:
    // Once, with the container (context_.container()) at hand.
    virtual void started() {}

    PageContext context_;
};

} // namespace zuno
