#include "cache/cached_image_provider.h"

#include "cache/rounded_crop.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QImageReader>
#include <QPointer>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace zuno {

namespace {

// Lives on the GUI thread. Qt may call cancel() from its reader thread; the flag is read by the
// decoding thread too. It holds the cache weakly: a response Qt never deletes (its engine went
// first) must not keep the cache, its downloads and its network alive.
//
// Who deletes it: Qt's image reader, once it hears `finished`, whether it cancelled the response or
// not; deleting it here as well raced the reader's deleteLater (a deferred delete reaching a freed
// object, or one posted to null once the sender was gone). Only a reader that connected and went
// away since (its engine was destroyed) leaves nobody to do it; connectNotify and disconnectNotify
// tell that case apart from a reader that has not connected yet (it then sees the response
// finished and emits again).
class CachedImageResponse : public QQuickImageResponse
{
public:
    CachedImageResponse(std::weak_ptr<DownloadCache> cache, QUrl url)
        : cache_(std::move(cache)), url_(std::move(url)), cancelled_(std::make_shared<std::atomic<bool>>(false))
    {}

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }
    QString errorString() const override { return error_; }

    void cancel() override
    {
        cancelled_->store(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto cache = cache_.lock(); fetching_ && cache)
                    cache->abandon(url_);
            },
            Qt::QueuedConnection);
    }

    // Once, on the GUI thread.
    void finish(QImage image, QString error)
    {
        image_ = std::move(image);
        error_ = std::move(error);
        Q_EMIT finished();
        if (readerConnected_.load() && readers_.load() == 0)
            deleteLater();
    }

    std::shared_ptr<DownloadCache> cache() const { return cache_.lock(); }
    const QUrl &url() const { return url_; }
    std::shared_ptr<const std::atomic<bool>> cancelled() const { return cancelled_; }
    void setFetching(bool fetching) { fetching_ = fetching; }

protected:
    // Called on the thread that connects or whose receiver goes, under Qt's signal lock: atomics only.
    void connectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&QQuickImageResponse::finished)) {
            readers_.fetch_add(1);
            readerConnected_.store(true);
        }
    }
    void disconnectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&QQuickImageResponse::finished))
            readers_.fetch_sub(1);
    }

private:
    std::weak_ptr<DownloadCache> cache_;
    QUrl url_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    bool fetching_ = false;
    QImage image_;
    QString error_;
    // Connections to `finished` made after construction (the base class connects one to itself
    // before this class's overrides exist).
    std::atomic<int> readers_{0};
    std::atomic<bool> readerConnected_{false};
};

struct Decoded
{
    QImage image;
    QString error;
};

// Runs on the decoding pool; a picture that went away meanwhile is not decoded.
Decoded decode(const QString &path, const QSize &requested, double radius,
               std::shared_ptr<const std::atomic<bool>> cancelled)
{
    if (cancelled->load())
        return {{}, QStringLiteral("The image is no longer needed")};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // cache files have no extension
    reader.setAutoTransform(true);
    const QSize size = decodeSize(reader.size(), requested);
    if (size.isValid() && size != reader.size())
        reader.setScaledSize(size);
    Decoded out{reader.read(), {}};
    if (out.image.isNull())
        out.error = QStringLiteral("The image could not be decoded");
    else if (radius > 0)
        out.image = roundedCrop(out.image, requested, radius);
    return out;
}

// The download runs on the GUI thread, like every use of the cache; the file stays leased while
// it is decoded off it.
QCoro::Task<void> load(QSize requested, double radius, QPointer<CachedImageResponse> response)
{
    Decoded result;
    auto cache = response->cache();
    const QUrl url = response->url();
    const auto cancelled = response->cancelled();
    if (!cache) {
        result.error = QStringLiteral("No download cache");
    } else {
        try {
            response->setFetching(true);
            auto fetching = cache->fetchLeased(url);
            // Not held across the wait: the cache going aborts the download and ends this load.
            cache.reset();
            const CacheLease lease = co_await std::move(fetching);
            if (response)
                response->setFetching(false);
            if (!cancelled->load())
                result = co_await QtConcurrent::run(&imageDecodingPool(), decode, lease.file().path, requested, radius,
                                                    cancelled);
        } catch (...) {
            result.error = QStringLiteral("The image could not be downloaded");
        }
    }
    if (response)
        response->finish(std::move(result.image), std::move(result.error));
}

} // namespace

QThreadPool &imageDecodingPool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    (void)configured;
    return pool;
}

QSize decodeSize(const QSize &original, const QSize &requested)
{
    if (!original.isValid() || original.isEmpty())
        return original;
    // Enough pixels to cover the requested box, so a picture cropped to fill it stays sharp.
    double scale = 0.0;
    if (requested.width() > 0)
        scale = std::max(scale, double(requested.width()) / original.width());
    if (requested.height() > 0)
        scale = std::max(scale, double(requested.height()) / original.height());
    if (scale <= 0.0 || scale >= 1.0)
        return original;
    return QSize(std::max(1, int(std::lround(original.width() * scale))),
                 std::max(1, int(std::lround(original.height() * scale))));
}

ImageRequest parseImageId(const QString &id)
{
    // The address is percent-encoded, so its own '?' never appears as one.
    const qsizetype options = id.indexOf(QLatin1Char('?'));
    ImageRequest request{QUrl(QUrl::fromPercentEncoding(id.left(options).toUtf8())), 0.0};
    if (options < 0)
        return request;
    const QString prefix = QStringLiteral("radius=");
    const QString option = id.mid(options + 1);
    if (option.startsWith(prefix)) {
        bool ok = false;
        const double radius = option.mid(prefix.size()).toDouble(&ok);
        if (ok && std::isfinite(radius) && radius > 0)
            request.radius = std::min(radius, 4096.0);
    }
    return request;
}

CachedImageProvider::CachedImageProvider(std::shared_ptr<DownloadCache> cache) : cache_(std::move(cache)) {}

QQuickImageResponse *CachedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // Qt's image loader calls this on its own reader thread. The response moves to the GUI thread,
    // so the load runs there and the response is deleted there; the loader only reads it after
    // finished().
    const ImageRequest request = parseImageId(id);
    auto *response = new CachedImageResponse(cache_, request.url);
    QThread *gui = QCoreApplication::instance()->thread();
    if (response->thread() != gui)
        response->moveToThread(gui);
    QPointer<CachedImageResponse> guard(response);
    QMetaObject::invokeMethod(
        response,
        [requestedSize, radius = request.radius, guard] {
            if (guard)
                load(requestedSize, radius, guard);
        },
        Qt::QueuedConnection);
    return response;
}

} // namespace zuno
