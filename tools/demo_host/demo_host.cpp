#include "demo_host.h"
#include "accessible_press.h"
#include "tour.h"

#include "channel/channel_name.h"
#include "channel/platform_error.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

DemoHost::DemoHost(Options options)
    : options_(std::move(options)),
      channel_(std::make_unique<zuno::MethodChannel>(QString(zuno::kResultChannelName), channelPair_->hostSide()))
{
    channel_->setMethodCallHandler([](zuno::MethodCall call) -> QCoro::Task<QVariant> {
        if (call.method == QLatin1String("receiveResult")) {
            const QByteArray line = call.argument.toString().toUtf8() + '\n';
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            std::fflush(stdout);
        }
        co_return QVariant();
    });
}

DemoHost::~DemoHost()
{
    *leaving_ = true;
    tour_.reset();
    input_.reset();
    module_.reset();
    channel_.reset();
    // Closing the channel ends the exchanges still in flight (the module's last "receiveResult",
    // a "getResult" that was running): their waiters resume on a posted event. Run them now, or
    // their coroutines would be left suspended (and leaked) when the application goes.
    channelPair_.reset();
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::sendPostedEvents();
    // And what the views handed to deleteLater as they went (no event loop runs them any more).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DemoHost::start()
{
    module_ = std::make_unique<zuno::ZunoModule>(channelPair_->moduleSide(), *this);
    if (!options_.screenshotsDir.isEmpty()) {
        QDir().mkpath(options_.screenshotsDir);
        module_->onTopRouteChanged([this](const QString &name) { screenshot(name); });
    }
    QQuickWindow &window = module_->window();
    window.resize(options_.size);
    window.show();
    // The module's window is the active one, as on a phone. A desktop without a window manager
    // (Xvfb) activates nothing itself, and a screen reader follows only the active window.
    window.requestActivate();
    if (!options_.screenshotsDir.isEmpty())
        screenshot(module_->topRouteName());

    sendConfiguration(options_.config);
    if (!options_.tourDir.isEmpty()) {
        tour_ = std::make_unique<Tour>(window, options_.config, options_.tourDir,
                                       [this](const QString &text) { sendConfiguration(text); });
        tour_->start();
    }

    input_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(input_.get(), &QSocketNotifier::activated, this, &DemoHost::readStandardInput);

    if (!options_.press.isEmpty()) {
        // As a screen reader presses: through the control's accessible press action.
        QAccessible::setActive(true);
        pressTimer_.setInterval(100);
        connect(&pressTimer_, &QTimer::timeout, this, &DemoHost::pressNext);
        pressTimer_.start();
    }
}

void DemoHost::pressNext()
{
    if (options_.press.isEmpty() || !module_) {
        pressTimer_.stop();
        return;
    }
    // Off the list before the press, which may start the host's leaving.
    const QString name = options_.press.front();
    options_.press.removeFirst();
    if (!pressAccessible(module_->window(), name))
        options_.press.prepend(name); // not shown yet
}

void DemoHost::popModuleScreen()
{
    *leaving_ = true;
    // The module calls this on a turn of its own and has sent the counters already: the host
    // may leave (and destroy the module) right here.
    QCoreApplication::exit(0);
}

QCoro::Task<void> DemoHost::sendConfiguration(QString text)
{
    // Only this is used once the call returns: the host may be gone by then.
    const std::shared_ptr<bool> leaving = leaving_;
    try {
        co_await channel_->invokeMethod(QStringLiteral("getResult"), text);
    } catch (const zuno::PlatformError &error) {
        // The module was closed with the call still running: not an error the module answered.
        if (*leaving)
            co_return;
        const QByteArray line = "getResult error: " + error.message().toUtf8().replace('\n', ' ') + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
    }
}

void DemoHost::readStandardInput()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // End of input: the module stays open until the user closes it.
        input_->setEnabled(false);
        return;
    }
    pendingInput_.append(buffer, n);
    int end;
    while ((end = pendingInput_.indexOf('\n')) >= 0) {
        const QByteArray line = pendingInput_.left(end).trimmed();
        pendingInput_.remove(0, end + 1);
        if (!line.isEmpty())
            sendConfiguration(QString::fromUtf8(line));
    }
}

void DemoHost::screenshot(const QString &routeName)
{
    const int number = ++screenshotCount_;
    // Give the new page time to load its content before it is captured.
    QTimer::singleShot(700, this, [this, number, routeName] {
        if (!module_)
            return;
        const QImage image = module_->window().grabWindow();
        const QString file =
            QDir(options_.screenshotsDir)
                .filePath(QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(routeName));
        image.save(file);
    });
}
