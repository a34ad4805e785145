#include "timer/system_timer_driver.h"

#include "timer/monotonic_clock.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zuno {

namespace {

// Calls back on every application state change. The state signal belongs to the GUI application;
// looking it up by name keeps this library free of the GUI module and quiet under a core application.
class AppStateWatcher : public QObject
{
    Q_OBJECT
public:
    explicit AppStateWatcher(std::function<void()> onChange) : onChange_(std::move(onChange))
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        const QMetaObject *meta = app->metaObject();
        const int signal = meta->indexOfSignal("applicationStateChanged(Qt::ApplicationState)");
        const int slot = metaObject()->indexOfSlot("changed()");
        if (signal >= 0 && slot >= 0)
            QObject::connect(app, meta->method(signal), this, metaObject()->method(slot));
    }

private Q_SLOTS:
    void changed() { onChange_(); }

private:
    std::function<void()> onChange_;
};

} // namespace

SystemTimerDriver::SystemTimerDriver(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&monotonicNow)),
      stateWatcher_(std::make_unique<AppStateWatcher>([this] { resync(); }))
{}

SystemTimerDriver::~SystemTimerDriver() = default;

std::chrono::nanoseconds SystemTimerDriver::now() const
{
    return clock_();
}

TimerDriver::Handle SystemTimerDriver::schedule(std::chrono::nanoseconds delay, Callback callback)
{
    const Handle handle = next_++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, handle] { fire(handle); });
    const auto due = now() + std::max(delay, std::chrono::nanoseconds::zero());
    arm(*timer, due);
    pending_.emplace(handle, Pending{due, std::move(timer), std::move(callback)});
    return handle;
}

void SystemTimerDriver::cancel(Handle handle)
{
    pending_.erase(handle);
}

void SystemTimerDriver::resync()
{
    for (auto &[handle, pending] : pending_)
        arm(*pending.timer, pending.due);
}

void SystemTimerDriver::arm(QTimer &timer, std::chrono::nanoseconds due)
{
    // Rounded up: a wake-up before the due time would only cost another one.
    const auto left = std::max(due - now(), std::chrono::nanoseconds::zero());
    timer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
}

void SystemTimerDriver::fire(Handle handle)
{
    auto found = pending_.find(handle);
    if (found == pending_.end())
        return;
    // Taken out first: the callback may schedule, cancel, or destroy this driver. The QTimer is
    // emitting right now; Qt allows deleting it when this returns.
    Pending fired = std::move(found->second);
    pending_.erase(found);
    fired.callback();
}

} // namespace zuno

#include "system_timer_driver.moc"
