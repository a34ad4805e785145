#include "media/app_lifecycle.h"

#include <QGuiApplication>

namespace zuno {

namespace {
AppLifecycle::State fromQt(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycle::State::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycle::State::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        break;
    }
    return AppLifecycle::State::paused;
}
} // namespace

AppLifecycle &AppLifecycle::instance()
{
    // Owned by the application object, so it goes with it and never outlives Qt.
    static AppLifecycle *lifecycle = new AppLifecycle(QCoreApplication::instance());
    return *lifecycle;
}

AppLifecycle::AppLifecycle(QObject *parent) : QObject(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // A desktop window that merely loses focus reports "inactive", which is still the
        // foreground; hidden and suspended are the background.
        state_ = app->applicationState() == Qt::ApplicationSuspended || app->applicationState() == Qt::ApplicationHidden
                     ? State::paused
                     : State::resumed;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setState(fromQt(state)); });
    }
}

void AppLifecycle::simulate(State state)
{
    setState(state);
}

void AppLifecycle::setState(State state)
{
    if (state == state_)
        return;
    const State before = state_;
    state_ = state;
    Q_EMIT stateChanged(state);
    if (state == State::paused)
        Q_EMIT paused();
    else if (before == State::paused)
        Q_EMIT resumed();
}

} // namespace zuno
