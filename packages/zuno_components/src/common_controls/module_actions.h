#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class Container;

// What the shared page furniture does when tapped: leaving the module, going back, closing
// dialogs.
class ModuleActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModuleActions(QObject *parent = nullptr) : QObject(parent) {}

    // The module's only way out (close buttons).
    Q_INVOKABLE void exitSDK();
    // A back button: pops when the navigator could pop at the time the button was drawn, and
    // otherwise leaves the module (the back button of the first page).
    Q_INVOKABLE void back(bool couldPopWhenDrawn);
    // The close button of ZunoDialog: closes the dialog with false.
    Q_INVOKABLE void closeDialog();
    // Closes the top route (dialogs, sheets) with a result.
    Q_INVOKABLE void pop(const QVariant &result = {});

private:
    Container *container() const;
};

} // namespace zuno
