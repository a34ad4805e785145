#pragma once

#include "navigation/navigator.h"
#include "state/async_value.h"
#include "state/container.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zuno {

// What a page that loads shows: its loading view, its content, or the error screen. Feature
// controllers name their phase so (`visible: controller.phase === PagePhase.Content`).
class PagePhase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PagePhase only names the phases")

public:
    enum Phase { Loading, Content, Error };
    Q_ENUM(Phase)

    // An asynchronous holder's phase: its error; else its value when it has one (also while it
    // refreshes); else loading.
    template <class T>
    static Phase of(const AsyncValue<T> &value)
    {
        if (value.hasError())
            return Error;
        return value.valueOrNull() ? Content : Loading;
    }
};

// Where a feature controller works: the state container its holders live in and the route of the
// page it belongs to. A controller made by QML finds both from the tree around it (its scope's
// container, the enclosing NavigatorRoute); a test hands them over with set().
class PageContext
{
public:
    // From the QML tree around `object`; false when there is no container.
    bool resolve(QObject *object);
    void set(Container &container, Navigator *navigator, int routeId);

    // Null before resolve() or set(), and once the container started to go.
    Container *container() const;
    Navigator *navigator() const { return navigator_; }
    int routeId() const { return routeId_; }
    bool isOnTop() const { return navigator_ && navigator_->topRouteId() == routeId_; }

    // `onTop` after each change of the stack that leaves this route on top, and soon after the
    // call when it is on top already (navigation/route_on_top.h). Until `receiver` goes.
    void whenOnTop(QObject *receiver, std::function<void()> onTop);

private:
    Container *container_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    QPointer<Navigator> navigator_;
    int routeId_ = 0;
};

} // namespace zuno
