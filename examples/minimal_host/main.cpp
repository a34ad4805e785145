// The smallest complete host of the zuno module: it opens the module, sends it one
// configuration, prints the usage counters it gets back, and leaves when the module asks to be
// popped.
//
//   zuno-minimal-host [CONFIGURATION_FILE]   (default: the sandbox on 127.0.0.1:8080)
//
// Prints "configured" once the module took the configuration. A configuration it refuses is
// printed as "getResult error: ..." and ends the program with status 1.
#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "channel/platform_error.h"
#include "zuno/module.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

// The platform side: the module asks it to remove the module's screen.
class Platform final : public zuno::HostPlatform
{
public:
    std::unique_ptr<zuno::ZunoModule> module;

    void popModuleScreen() override
    {
        // Destroying the module here is allowed (see zuno/module.h); the counters came first.
        module.reset();
        QCoreApplication::quit();
    }
};

// Both method arguments are JSON text. The task must be awaited: a refused configuration is
// its error, and a dropped task would lose it.
QCoro::Task<void> configure(zuno::MethodChannel &channel, QString configuration)
{
    try {
        co_await channel.invokeMethod(QStringLiteral("getResult"), configuration);
        std::printf("configured\n");
        std::fflush(stdout);
    } catch (const zuno::PlatformError &error) {
        // Not JSON, or a key of the wrong type: the module keeps its previous configuration.
        std::fprintf(stderr, "getResult error: %s\n", qPrintable(error.message()));
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    QString configuration =
        QStringLiteral(R"({"apiKey": "sandbox-key", "userId": "demo-user", "apiBaseUrl": "http://127.0.0.1:8080"})");
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
        configuration = QString::fromUtf8(file.readAll());
    }

    // The host's end of the channel; a host in another language implements zuno::BinaryMessenger
    // over its own bridge instead.
    zuno::InProcessMessengerPair messengers;
    zuno::MethodChannel channel(QString(zuno::kResultChannelName), messengers.hostSide());
    channel.setMethodCallHandler([](zuno::MethodCall call) -> QCoro::Task<QVariant> {
        if (call.method == QLatin1String("receiveResult")) {
            // The usage counters, as JSON text.
            std::printf("%s\n", qPrintable(call.argument.toString()));
            std::fflush(stdout);
        }
        co_return QVariant();
    });

    Platform platform;
    platform.module = std::make_unique<zuno::ZunoModule>(messengers.moduleSide(), platform);
    platform.module->window().resize(375, 812);
    platform.module->window().show();

    configure(channel, configuration);
    const int status = app.exec();
    platform.module.reset();
    return status;
}
