#include "common_controls/icon_image_provider.h"

#include "common_controls/icon_image.h"

namespace zuno {

namespace {
// A page draws a few dozen icons at most; the bound only guards against sizes that keep changing.
constexpr qsizetype kMaxCached = 256;
} // namespace

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString key = QStringLiteral("%1@%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
    auto cached = cache_.constFind(key);
    if (cached == cache_.constEnd()) {
        const std::optional<IconRequest> request = parseIconImageId(id);
        if (!request)
            return {};
        QImage image = renderIcon(assetResourcePath(request->asset), requestedSize, request->color);
        if (image.isNull())
            return {};
        if (cache_.size() >= kMaxCached)
            cache_.clear();
        cached = cache_.insert(key, image);
    }
    if (size)
        *size = cached->size();
    return *cached;
}

} // namespace zuno
