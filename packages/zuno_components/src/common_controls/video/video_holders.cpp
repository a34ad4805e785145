/*
 * Adds the cached-clip provider family to the holder registry, with a converter from the QML
 * argument to its QString key.
 */
#include "common_controls/video/video_holders.h"

#include "common_controls/video/video_providers.h"
#include "qml/holder_registry.h"

namespace zuno {

void registerVideoHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.addFamily(cachedFileProvider, [](const QVariant &url) { return fromQml<QString>(url); });
}

} // namespace zuno
