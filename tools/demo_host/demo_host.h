#pragma once

#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "zuno/module.h"

#include <QObject>
#include <QSize>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTimer>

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
        // Accessible names of controls to press, one after the other, each once it is shown.
        QStringList press;
    };

    explicit DemoHost(Options options);
    ~DemoHost() override;

    void start();
    void popModuleScreen() override;

private:
    QCoro::Task<void> sendConfiguration(QString text);
    void readStandardInput();
    void screenshot(const QString &routeName);
    void pressNext();

    Options options_;
    // Set once the host is leaving: an exchange that ends with the host is not an error.
    std::shared_ptr<bool> leaving_ = std::make_shared<bool>(false);
    // Both go in the destructor, before the posted replies of the exchanges they end are run.
    std::unique_ptr<zuno::InProcessMessengerPair> channelPair_ = std::make_unique<zuno::InProcessMessengerPair>();
    std::unique_ptr<zuno::MethodChannel> channel_;
    std::unique_ptr<zuno::ZunoModule> module_;
    std::unique_ptr<QSocketNotifier> input_;
    QByteArray pendingInput_;
    int screenshotCount_ = 0;
    std::unique_ptr<Tour> tour_;
    QTimer pressTimer_;
};
