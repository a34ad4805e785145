#pragma once

#include "cache/download_cache.h"

#include <QQuickAsyncImageProvider>

#include <memory>

namespace zuno {

// Shows network images in QML through the download cache:
//   Image { source: "image://zunocache/" + encodeURIComponent(url) }
// The image id is the percent-encoded URL. A failed download or an undecodable file puts the
// Image into its error status.
class CachedImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto kProviderId = "zunocache";

    explicit CachedImageProvider(std::shared_ptr<DownloadCache> cache);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    std::shared_ptr<DownloadCache> cache_;
};

} // namespace zuno
