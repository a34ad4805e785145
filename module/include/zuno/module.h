#pragma once

// Embedding the zuno module in a host application (docs/embedding.md is the whole guide;
// examples/minimal_host is a complete host).
//
//   zuno::InProcessMessengerPair channel;          // or the host's own BinaryMessenger
//   zuno::ZunoModule module(channel.moduleSide(), hostPlatform);
//   module.window().show();                        // the module's screen, over the host's
//   // the host sends "getResult" with the configuration on the result channel; when the user
//   // closes the module it sends "receiveResult" with the counters, then asks
//   // hostPlatform.popModuleScreen().
//
// One ZunoModule is one visit. The messenger and the platform must outlive it. Everything runs on
// the GUI thread of the host's QGuiApplication: create, use and destroy the module there.
//
// Lifetime. The host may destroy the module object inside any callback the module makes:
//   - HostPlatform::popModuleScreen;
//   - the host's handler of "receiveResult" (and anything its messenger's send runs);
//   - the host's code that resumes when a "getResult" call returns (or fails);
//   - the callback given to onTopRouteChanged.
// The module makes each of these calls on its own turn of the event loop, never from inside one
// of its views' handlers, and makes no further call into the host once it is destroyed (a
// popModuleScreen still due is dropped). A new ZunoModule may be created before the old one is
// destroyed (`module = std::make_unique<ZunoModule>(...)`): the newer one answers "getResult",
// and destroying the older one never removes the newer one's handler.
//
// Order. When the user leaves, "receiveResult" is sent first and popModuleScreen is called on a
// later turn: with InProcessMessengerPair the host's "receiveResult" handler has been called by
// then (a host that exits inside popModuleScreen already has the counters).

#include <QSize>
#include <QString>
#include <QtGlobal>

#include "zuno/export.h"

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

class ZUNO_EXPORT ZunoModule
{
public:
    ZunoModule(BinaryMessenger &messenger, HostPlatform &platform, ModuleSettings settings = {});
    ~ZunoModule();
    ZunoModule(const ZunoModule &) = delete;
    ZunoModule &operator=(const ZunoModule &) = delete;

    // The module's screen, portrait; the host shows it (full screen on a phone).
    QQuickWindow &window();

    // The name of the route on top ("directory", "assessments", ...), and a callback for each
    // change of it (hosts that record the screens), called on a later turn of the event loop with
    // the name of that moment.
    QString topRouteName() const;
    void onTopRouteChanged(std::function<void(const QString &routeName)> callback);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zuno
