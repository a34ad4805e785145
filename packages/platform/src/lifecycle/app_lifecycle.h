#pragma once

// Whether the application is in the foreground, from QGuiApplication::applicationStateChanged.
//
//   AppLifecycle *lifecycle = AppLifecycle::instance();
//   connect(lifecycle, &AppLifecycle::stateChanged, player, [player](LifecycleState s) {
//       if (s == LifecycleState::paused) player->pause();
//   });
//   AppLifecycle::instance()->send(LifecycleState::paused);   // a test: as if the app went away
//
// Three states: resumed (in front, taking input), inactive (still shown, not taking input: a
// system dialog over it, or a desktop window without focus) and paused (not shown: hidden or
// suspended). "In the foreground" is resumed or inactive. QML reads the same through the
// attached NavigatorRoute.appActive of every page (qml/navigator_route.h).

#include <QObject>
#include <QString>

#include <optional>

namespace zuno {

enum class LifecycleState { resumed, inactive, paused };

QString lifecycleStateName(LifecycleState state);
std::optional<LifecycleState> lifecycleStateFromName(const QString &name);
LifecycleState lifecycleStateOf(Qt::ApplicationState state);

class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool foreground READ foreground NOTIFY foregroundChanged FINAL)

public:
    // One per application: follows the running QGuiApplication (made anew for a new one).
    static AppLifecycle *instance();

    LifecycleState state() const { return state_; }
    QString stateName() const { return lifecycleStateName(state_); }
    bool foreground() const { return state_ != LifecycleState::paused; }

    // As if the platform reported `state` (tests; hosts that know better than the platform).
    void send(LifecycleState state);
    // "resumed", "inactive" or "paused"; false for any other text.
    Q_INVOKABLE bool send(const QString &stateName);

Q_SIGNALS:
    void stateChanged(zuno::LifecycleState state);
    void foregroundChanged(bool foreground);

private:
    explicit AppLifecycle(QObject *parent);

    LifecycleState state_ = LifecycleState::resumed;
};

} // namespace zuno
