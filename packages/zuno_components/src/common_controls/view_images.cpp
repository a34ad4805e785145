/*
 * Turns what QML asks for, a tinted icon or a shadow, into image URLs that the engine's image
 * providers answer. The provider ids used in the URLs are the ones addViewImageProviders
 * registers, so it has to run on an engine before those URLs can load. The requests themselves
 * keep no state: everything a picture depends on travels in its id.
 */
#include "common_controls/view_images.h"

#include "common_controls/asset_urls.h"
#include "common_controls/box_shadow.h"
#include "common_controls/icon_image.h"
#include "common_controls/icon_image_provider.h"
#include "common_controls/shadow_image.h"
#include "common_controls/shadow_image_provider.h"
#include "qml/qml_value.h"

#include <QColor>
#include <QQmlEngine>

namespace zuno {

namespace {
QUrl providerUrl(const char *provider, const QString &id)
{
    // Both places are filled in one pass, so a percent sequence inside the id is not taken for a
    // placeholder.
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(provider), id));
}
} // namespace

void addViewImageProviders(QQmlEngine &engine)
{
    // The engine takes ownership of the providers, so each engine gets new ones.
    engine.addImageProvider(QLatin1String(IconImageProvider::kProviderId), new IconImageProvider);
    engine.addImageProvider(QLatin1String(ShadowImageProvider::kProviderId), new ShadowImageProvider);
    // The interceptor is one shared instance; the check keeps a repeated call from adding it to
    // the same engine twice.
    if (!engine.urlInterceptors().contains(&AssetUrls::instance()))
        engine.addUrlInterceptor(&AssetUrls::instance());
}

QUrl IconImages::source(const QUrl &asset, const QVariant &color) const
{
    const QVariant value = fromQml<QVariant>(color);
    if (!value.isValid() || value.isNull())
        return asset;
    const QColor tint = value.value<QColor>();
    const std::optional<QString> path = moduleAsset(asset);
    // A value that does not convert to a colour also leaves the icon untinted.
    if (!tint.isValid() || !path)
        return asset;
    return providerUrl(IconImageProvider::kProviderId, iconImageId({*path, tint.rgba()}));
}

int ShadowImages::elevation(int own, bool hideDropShadow) const
{
    return themedElevation(own, hideDropShadow);
}

bool ShadowImages::hiddenByTheme(const QVariant &kind, bool hideDropShadow) const
{
    // The qualifier is needed: unqualified, the name would find this member and call itself
    // without end.
    return zuno::hiddenByTheme(fromQml<QVariant>(kind), hideDropShadow);
}

ShadowNinePatch ShadowImages::patch(const QVariant &kind, bool hidden, qreal width, qreal height, qreal radius,
                                    qreal devicePixelRatio) const
{
    std::optional<ShadowPatch> patch;
    if (!hidden)
        if (const std::optional<BoxShadow> shadow = shadowForKind(fromQml<QVariant>(kind), false))
            patch = shadowPatch(*shadow, radius, QSizeF(width, height), devicePixelRatio);
    // Reached with no patch when the shadow is hidden, the kind has no shadow, or shadowPatch
    // gives none. The default result has visible false.
    if (!patch)
        return {};
    const QMargins borders = patch->borders();
    const QMargins margins = patch->margins;
    ShadowNinePatch out;
    out.visible = true;
    out.source = providerUrl(ShadowImageProvider::kProviderId, shadowImageId(*patch));
    out.left = margins.left();
    out.top = margins.top();
    out.right = margins.right();
    out.bottom = margins.bottom();
    out.borderLeft = borders.left();
    out.borderTop = borders.top();
    out.borderRight = borders.right();
    out.borderBottom = borders.bottom();
    return out;
}

} // namespace zuno
