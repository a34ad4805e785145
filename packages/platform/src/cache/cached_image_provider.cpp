#include "cache/cached_image_provider.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuno {

namespace {

class CachedImageResponse : public QQuickImageResponse
{
public:
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }
    QString errorString() const override { return error_; }

    void finish(QImage image, QString error)
    {
        image_ = std::move(image);
        error_ = std::move(error);
        Q_EMIT finished();
    }

private:
    QImage image_;
    QString error_;
};

// The size to decode to: scaled down to fit the requested bounds (a dimension of 0 or less is
// unbounded), keeping the aspect ratio; never scaled up.
QSize decodeSize(const QSize &original, const QSize &requested)
{
    if (!original.isValid() || original.isEmpty())
        return original;
    const double inf = std::numeric_limits<double>::infinity();
    const double sx = requested.width() > 0 ? double(requested.width()) / original.width() : inf;
    const double sy = requested.height() > 0 ? double(requested.height()) / original.height() : inf;
    const double scale = std::min({sx, sy, 1.0});
    if (scale >= 1.0)
        return original;
    return QSize(std::max(1, int(std::lround(original.width() * scale))),
                 std::max(1, int(std::lround(original.height() * scale))));
}

QImage decode(const QString &path, const QSize &requested, QString &error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // cache files have no extension
    reader.setAutoTransform(true);
    const QSize size = decodeSize(reader.size(), requested);
    if (size.isValid() && size != reader.size())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        error = QStringLiteral("The image could not be decoded");
    return image;
}

// Runs on the GUI thread, like every use of the cache.
QCoro::Task<void> load(std::shared_ptr<DownloadCache> cache, QString id, QSize requested,
                       QPointer<CachedImageResponse> response)
{
    QImage image;
    QString error;
    const QUrl url(QUrl::fromPercentEncoding(id.toUtf8()));
    if (!cache) {
        error = QStringLiteral("No download cache");
    } else {
        try {
            const CachedFile file = co_await cache->fetch(url);
            image = decode(file.path, requested, error);
        } catch (...) {
            error = QStringLiteral("The image could not be downloaded");
        }
    }
    if (response)
        response->finish(std::move(image), std::move(error));
}

} // namespace

CachedImageProvider::CachedImageProvider(std::shared_ptr<DownloadCache> cache) : cache_(std::move(cache)) {}

QQuickImageResponse *CachedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // Qt's image loader calls this on its own reader thread. The response moves to the GUI thread,
    // so the load runs there and the response is deleted there; the loader only reads it after
    // finished().
    auto *response = new CachedImageResponse;
    QThread *gui = QCoreApplication::instance()->thread();
    if (response->thread() != gui)
        response->moveToThread(gui);
    QPointer<CachedImageResponse> guard(response);
    QMetaObject::invokeMethod(
        response, [cache = cache_, id, requestedSize, guard] { load(cache, id, requestedSize, guard); },
        Qt::QueuedConnection);
    return response;
}

} // namespace zuno
