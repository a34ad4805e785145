#pragma once

// Embedding the zuno module in a host application.
//
//   zuno::InProcessMessengerPair channel;          // or the host's own BinaryMessenger
//   zuno::ZunoModule module(channel.moduleSide(), hostPlatform);
//   module.window().show();                        // the module's screen, over the host's
//   // the host sends "getResult" with the configuration on the result channel; the module asks
//   // hostPlatform.popModuleScreen() when the user closes it, after "receiveResult".
//
// One ZunoModule is one visit. The messenger and the platform must outlive it. Everything runs on
// the GUI thread of the host's QGuiApplication.

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QQuickWindow;

namespace zuno {

class BinaryMessenger;
class HostPlatform;

struct ModuleSettings
{
    // Where downloaded videos and images are kept between visits; empty: the platform's cache
    // location.
    QString cacheDirectory;
    qint64 cacheMaxBytes = qint64(512) * 1024 * 1024;
    // The largest answer body the module takes from the server; a longer one is cut off and
    // fails its request.
    qint64 maxResponseBytes = qint64(16) * 1024 * 1024;
};

class ZunoModule
{
public:
    ZunoModule(BinaryMessenger &messenger, HostPlatform &platform, ModuleSettings settings = {});
    ~ZunoModule();
    ZunoModule(const ZunoModule &) = delete;
    ZunoModule &operator=(const ZunoModule &) = delete;

    // The module's screen, portrait; the host shows it (full screen on a phone).
    QQuickWindow &window();

    // The name of the route on top ("directory", "assessments", ...), and a callback for each
    // change of it (hosts that record the screens).
    QString topRouteName() const;
    void onTopRouteChanged(std::function<void(const QString &routeName)> callback);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zuno
