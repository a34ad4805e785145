#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the relief welcome page does: "GET STARTED" opens the flow page. Called from the
// button's handler, `onClicked: ReliefActions.openFlow(id)`, in the container of its scope (see
// ModuleActions).
class ReliefActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("called from a handler as ReliefActions.openFlow(reliefId)")
    QML_ATTACHED(zuno::ReliefActions)

public:
    explicit ReliefActions(QObject *attachee = nullptr) : QObject(attachee) {}
    static ReliefActions *qmlAttachedProperties(QObject *object) { return new ReliefActions(object); }

    // Pushes the flow page of this relief id; a flow that failed asks again (reenterReliefFlow).
    Q_INVOKABLE void openFlow(const QVariant &reliefId);

private:
    Container *container() const;
};

} // namespace zuno
