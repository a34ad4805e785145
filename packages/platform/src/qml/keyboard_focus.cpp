/*
 * Watches the application's events and keeps one flag, set by key presses and cleared by mouse
 * presses and touches, in a single object that C++ callers and QML engines share.
 */
#include "qml/keyboard_focus.h"

#include "qml/accessible_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>

namespace zuno {

KeyboardFocus::KeyboardFocus()
{
    installAccessibleStates();
    // The filter is installed only here, so the application object must exist before the first
    // call to instance().
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeyboardFocus *KeyboardFocus::instance()
{
    // Lives as long as the process: engines come and go, the user's way of working stays.
    static KeyboardFocus *focus = new KeyboardFocus();
    return focus;
}

KeyboardFocus *KeyboardFocus::create(QQmlEngine *, QJSEngine *)
{
    KeyboardFocus *focus = instance();
    // Without this an engine could delete the shared object when it goes, leaving the static
    // pointer dangling.
    QQmlEngine::setObjectOwnership(focus, QQmlEngine::CppOwnership);
    return focus;
}

bool KeyboardFocus::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        setVisible(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setVisible(false);
        break;
    default:
        break;
    }
    // False lets the event travel on to its receiver.
    return false;
}

void KeyboardFocus::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Q_EMIT visibleChanged();
}

} // namespace zuno
