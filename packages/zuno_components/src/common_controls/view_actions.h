#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// What a screen reader's press does to the furniture's buttons: exactly what a tap does. The
// toolkit's buttons ignore the accessible press action by themselves, so each button of the
// furniture hands it here:
//   Accessible.onPressAction: ViewActions.activate(button)
class ViewActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewActions(QObject *parent = nullptr) : QObject(parent) {}

    // A disabled button does nothing; a checkable one toggles first (its `checked` is what the
    // screen reader reads back); then `clicked` is emitted, as after a tap. False when nothing
    // happened.
    Q_INVOKABLE static bool activate(QObject *button);
};

} // namespace zuno
