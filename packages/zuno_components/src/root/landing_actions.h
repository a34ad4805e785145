#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the landing pages' tiles do: each opens its feature page by a push.
class LandingActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LandingActions(QObject *parent = nullptr) : QObject(parent) {}

    // The tile of this dashboard item key ("assessments", "prescriptions", ...); the
    // directory's two tiles use the same keys.
    Q_INVOKABLE void openTile(const QString &itemKey);

private:
    Container *container() const;
};

} // namespace zuno
