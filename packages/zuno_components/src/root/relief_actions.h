#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the relief welcome page does: "GET STARTED" opens the flow page.
class ReliefActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReliefActions(QObject *parent = nullptr) : QObject(parent) {}

    // Pushes the flow page of this relief id.
    Q_INVOKABLE void openFlow(const QVariant &reliefId);

private:
    Container *container() const;
};

} // namespace zuno
