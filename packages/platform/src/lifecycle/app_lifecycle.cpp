/*
 * Tracks one lifecycle state for the application and signals its changes. Qt's application states
 * are mapped to LifecycleState and passed to send(), and the same state can be set by name through
 * the string overload. Both routes meet in send(LifecycleState), which drops repeats and emits the
 * signals.
 */
#include "lifecycle/app_lifecycle.h"

#include <QGuiApplication>
#include <QPointer>

#include <array>
#include <utility>

namespace zuno {

namespace {
const std::array<std::pair<LifecycleState, const char *>, 3> stateNames{{
    {LifecycleState::resumed, "resumed"},
    {LifecycleState::inactive, "inactive"},
    {LifecycleState::paused, "paused"},
}};
} // namespace

QString lifecycleStateName(LifecycleState state)
{
    for (const auto &[s, name] : stateNames)
        if (s == state)
            return QString::fromLatin1(name);
    return QStringLiteral("resumed");
}

std::optional<LifecycleState> lifecycleStateFromName(const QString &name)
{
    for (const auto &[s, text] : stateNames)
        if (name == QLatin1String(text))
            return s;
    return std::nullopt;
}

LifecycleState lifecycleStateOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return LifecycleState::resumed;
    case Qt::ApplicationInactive:
        return LifecycleState::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return LifecycleState::paused;
    }
    return LifecycleState::resumed;
}

AppLifecycle::AppLifecycle(QObject *parent) : QObject(parent)
{
    // Without a QGuiApplication as parent there is no Qt state to follow, so the state moves only
    // through send().
    if (auto *app = qobject_cast<QGuiApplication *>(parent)) {
        state_ = lifecycleStateOf(QGuiApplication::applicationState());
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) { send(lifecycleStateOf(s)); });
    }
}

AppLifecycle *AppLifecycle::instance()
{
    // Owned by the application, so it goes with it; a later application gets its own.
    static QPointer<AppLifecycle> current;
    if (!current)
        current = new AppLifecycle(QCoreApplication::instance());
    return current;
}

void AppLifecycle::send(LifecycleState state)
{
    // Hidden and suspended both map to paused, so moving from one to the other emits nothing.
    if (state == state_)
        return;
    // Taken before state_ changes, so that foregroundChanged fires only when the answer differs
    // afterwards.
    const bool wasForeground = foreground();
    state_ = state;
    Q_EMIT stateChanged(state);
    if (foreground() != wasForeground)
        Q_EMIT foregroundChanged(foreground());
}

bool AppLifecycle::send(const QString &stateName)
{
    const auto state = lifecycleStateFromName(stateName);
    if (!state)
        return false;
    send(*state);
    // True means the name was known, even if the state was already current and no signal went out.
    return true;
}

} // namespace zuno
