#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the shared page furniture does when tapped: leaving the module, going back. QML calls it from the control's own
// handlers, `onClicked: ModuleActions.exitSDK()`: the object is attached to that control, so the action runs in the
// container of the control's HolderScope (or the root's), the way Holder operations do.
class ModuleActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("called from a handler as ModuleActions.exitSDK()")
    QML_ATTACHED(zuno::ModuleActions)

public:
    explicit ModuleActions(QObject *attachee = nullptr) : QObject(attachee) {}
    static ModuleActions *qmlAttachedProperties(QObject *object) { return new ModuleActions(object); }

    // The module's only way out (close buttons).
    Q_INVOKABLE void exitSDK();
    // A back button: closes the page it is on when the navigator could pop at the time the
    // button was drawn, and otherwise leaves the module (the back button of the first page).
    Q_INVOKABLE void back(bool couldPopWhenDrawn);

private:
    Container *container() const;
};

} // namespace zuno
