#pragma once

#include "channel/scoped_messenger.h"
#include "my_app.h"
#include "navigation/navigator.h"
#include "state/state.h"
#include "zuno/module.h"

#include <QUrl>

#include <memory>
#include <vector>

class QQmlEngine;

namespace zuno {

// One visit of the module, without its window: the container with the host's services, the
// navigator, the application root, and an engine prepared for the views. The embedding makes
// the window (or a test its harness) and loads rootUrl() into it. Every view of the engine must
// be destroyed before the runtime is.
class ModuleRuntime
{
public:
    // `overrides` replace holders, the host's services among them (tests: clocks, recording
    // players, a cache of their own).
    ModuleRuntime(BinaryMessenger &messenger, HostPlatform &platform, const ModuleSettings &settings,
                  QQmlEngine &engine, std::vector<Override> overrides = {});
    ~ModuleRuntime();
    ModuleRuntime(const ModuleRuntime &) = delete;
    ModuleRuntime &operator=(const ModuleRuntime &) = delete;

    static QUrl rootUrl();
    Container &container() { return *container_; }
    Navigator &navigator() { return navigator_; }

private:
    // The host's messenger as this visit uses it: a later visit's handler survives this one.
    ScopedMessenger messenger_;
    Navigator navigator_;
    std::unique_ptr<Container> container_;
    std::unique_ptr<MyApp> app_;
};

} // namespace zuno
