#pragma once

#include <QObject>

namespace zuno {

// The application's lifecycle as pages see it: resumed (in the foreground) or paused (in the
// background). Follows QGuiApplication's application state; tests drive it with simulate().
//
//   connect(&AppLifecycle::instance(), &AppLifecycle::paused, this, [this] { player->stop(); });
//   AppLifecycle::instance().simulate(AppLifecycle::State::paused);      // in a test
class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool foreground READ foreground NOTIFY stateChanged)

public:
    enum class State { resumed, inactive, paused };
    Q_ENUM(State)

    // The process-wide one (created on first use, after the QGuiApplication).
    static AppLifecycle &instance();

    State state() const { return state_; }
    bool foreground() const { return state_ != State::paused; }

    // Sets the state as if the platform had reported it.
    void simulate(State state);

Q_SIGNALS:
    void stateChanged(zuno::AppLifecycle::State state);
    void paused();
    void resumed();

private:
    explicit AppLifecycle(QObject *parent = nullptr);
    void setState(State state);

    State state_ = State::resumed;
};

} // namespace zuno
