#include "module_runtime.h"

#include "cache/cached_image_provider.h"
#include "cache/download_cache_provider.h"
#include "common_controls/view_images.h"
#include "features/directory/view/directory_routes.h"
#include "navigation/navigator_provider.h"
#include "net/network_provider.h"
#include "qml/platform_qml.h"
#include "root/route_generator.h"
#include "root/views.h"
#include "services/host_providers.h"
#include "services/method_channel_service.h"

#include <QQmlEngine>

namespace zuno {

ModuleRuntime::ModuleRuntime(BinaryMessenger &messenger, HostPlatform &platform, const ModuleSettings &settings,
                             QQmlEngine &engine, std::vector<Override> overrides)
    : messenger_(messenger), navigator_(DirectoryPage::route(), navigatorKey(QStringLiteral("directory")))
{
    // The container takes the first override of a holder: a test's come before the services,
    // so that a test can replace one of them too.
    std::vector<Override> services = std::move(overrides);
    services.push_back(binaryMessengerProvider.overrideWithValue(static_cast<BinaryMessenger *>(&messenger_)));
    services.push_back(hostPlatformProvider.overrideWithValue(&platform));
    services.push_back(navigatorProvider.overrideWithValue(&navigator_));
    services.push_back(networkProvider.overrideWith([maxBytes = settings.maxResponseBytes](Ref) {
        return std::make_shared<Network>(NetworkLimits{.maxBodyBytes = maxBytes});
    }));
    // A cap given without a directory applies to the default directory (the one
    // downloadCacheProvider uses), not dropped with it.
    if (!settings.cacheDirectory.isEmpty() || settings.cacheMaxBytes != DownloadCache::kDefaultMaxBytes) {
        const QString directory =
            !settings.cacheDirectory.isEmpty() ? settings.cacheDirectory : defaultCacheDirectory();
        const qint64 maxBytes = settings.cacheMaxBytes;
        services.push_back(downloadCacheProvider.overrideWith([directory, maxBytes](Ref ref) {
            return std::make_shared<DownloadCache>(ref.watch(networkProvider), directory, maxBytes);
        }));
    }
    container_ = std::make_unique<Container>(std::move(services));
    // The channel's handler is registered before the first frame.
    container_->read(invokeMethodChannelProvider);
    app_ = std::make_unique<MyApp>(*container_, navigator_);

    registerViews();
    setupPlatformQml(engine, *container_);
    engine.addImageProvider(QLatin1String(CachedImageProvider::kProviderId),
                            new CachedImageProvider(container_->read(downloadCacheProvider)));
    addViewImageProviders(engine);
    navigator_.setPageResolver(viewPages());
}

ModuleRuntime::~ModuleRuntime()
{
    app_.reset();
    // A host call arriving later finds no handler instead of a service of a gone container; a
    // handler that a newer visit registered since stays.
    messenger_.releaseHandlers();
    // Holders may resume aborted requests while going; the navigator outlives them.
    container_.reset();
}

QUrl ModuleRuntime::rootUrl()
{
    return QUrl(viewsUrl().toString() + QStringLiteral("/ModuleRoot.qml"));
}

} // namespace zuno
