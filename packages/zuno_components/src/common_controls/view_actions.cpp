/*
 * Presses a button purely through its meta-object, by property and method name, so no concrete
 * button type is needed here.
 */
#include "common_controls/view_actions.h"

#include <QMetaObject>
#include <QVariant>

namespace zuno {

bool ViewActions::activate(QObject *button)
{
    // An object without an `enabled` property reads as false and is refused.
    if (!button || !button->property("enabled").toBool())
        return false;
    if (button->property("checkable").toBool()) {
        const bool checked = button->property("checked").toBool();
        button->setProperty("checked", !checked);
        QMetaObject::invokeMethod(button, "toggled");
    }
    return QMetaObject::invokeMethod(button, "clicked");
}

} // namespace zuno
