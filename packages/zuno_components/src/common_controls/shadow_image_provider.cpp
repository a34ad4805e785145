#include "common_controls/shadow_image_provider.h"

#include "common_controls/shadow_image.h"

namespace zuno {

namespace {
// Targets larger than a patch share its image, so a page draws only a handful; the bound only
// guards against sizes that keep changing.
constexpr qsizetype kMaxCached = 256;
} // namespace

QImage ShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    auto cached = cache_.constFind(id);
    if (cached == cache_.constEnd()) {
        const std::optional<ShadowPatch> patch = parseShadowImageId(id);
        if (!patch)
            return {};
        if (cache_.size() >= kMaxCached)
            cache_.clear();
        cached = cache_.insert(id, renderShadow(*patch));
    }
    if (size)
        *size = cached->size();
    return *cached;
}

} // namespace zuno
