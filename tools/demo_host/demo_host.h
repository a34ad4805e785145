#pragma once

#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "zuno/module.h"

#include <QObject>
#include <QSize>
#include <QSocketNotifier>
#include <QString>

#include <memory>

// The reference host: opens the module, sends it configurations, prints what it sends back, and
// leaves when the module asks to be popped.
class Tour;

class DemoHost : public QObject, public zuno::HostPlatform
{
    Q_OBJECT

public:
    struct Options
    {
        QString config; // the first "getResult"
        QString screenshotsDir;
        QString tourDir; // the headless tour's screenshots (tour.h); empty: no tour
        QSize size{375, 812};
    };

    explicit DemoHost(Options options);
    ~DemoHost() override;

    void start();
    void popModuleScreen() override;

private:
    QCoro::Task<void> sendConfiguration(QString text);
    void readStandardInput();
    void screenshot(const QString &routeName);

    Options options_;
    zuno::InProcessMessengerPair channelPair_;
    zuno::MethodChannel channel_;
    std::unique_ptr<zuno::ZunoModule> module_;
    std::unique_ptr<QSocketNotifier> input_;
    QByteArray pendingInput_;
    int screenshotCount_ = 0;
    std::unique_ptr<Tour> tour_;
};
