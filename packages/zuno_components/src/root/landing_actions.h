#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the landing pages' tiles do: each opens its feature page by a push. Called from the
// tile's handler, `onTap: LandingActions.openTile(key)`, in the container of the tile's scope
// (see ModuleActions).
class LandingActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("called from a handler as LandingActions.openTile(key)")
    QML_ATTACHED(zuno::LandingActions)

public:
    explicit LandingActions(QObject *attachee = nullptr) : QObject(attachee) {}
    static LandingActions *qmlAttachedProperties(QObject *object) { return new LandingActions(object); }

    // The tile of this dashboard item key ("assessments", "prescriptions", ...); the
    // directory's two tiles use the same keys.
    Q_INVOKABLE void openTile(const QString &itemKey);

private:
    Container *container() const;
};

} // namespace zuno
