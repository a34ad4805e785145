#pragma once

#include "cache/download_cache.h"

#include <QQuickAsyncImageProvider>
#include <QThreadPool>
#include <QUrl>

#include <memory>

namespace zuno {

// Shows network images in QML through the download cache:
//   Image { source: "image://zunocache/" + encodeURIComponent(url) }
// The image id is the percent-encoded URL. A failed download or an undecodable file puts the
// Image into its error status. Pictures are decoded off the GUI thread at the size the Image asks
// for (its sourceSize); a picture that goes away before it is shown stops its download (unless
// someone else waits for it) and is not decoded.
// The size to decode to: just enough to cover the requested bounds (a dimension of 0 or less is
// unbounded), keeping the aspect ratio; never scaled up.
QSize decodeSize(const QSize &original, const QSize &requested);

// An image id: the percent-encoded URL, then options after a '?': "radius=R" cuts the corners
// at R pixels of the requested size (see roundedCrop). Anything else is ignored.
//   Image { source: "image://zunocache/" + encodeURIComponent(url) + "?radius=24" }
struct ImageRequest
{
    QUrl url;
    double radius = 0.0;
};
ImageRequest parseImageId(const QString &id);

// The threads that decode pictures (two); a test holds them to act while a decode waits.
QThreadPool &imageDecodingPool();

class CachedImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto kProviderId = "zunocache";

    explicit CachedImageProvider(std::shared_ptr<DownloadCache> cache);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    // Weakly: the cache goes with the module, and then its loads end while the engine is still
    // there to take their answers.
    std::weak_ptr<DownloadCache> cache_;
};

} // namespace zuno
