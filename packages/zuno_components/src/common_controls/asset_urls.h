#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QUrl>

namespace zuno {

// The module's assets are in the root module's folder (qrc:/qt/qml/Zuno/assets/...), while the
// views sit in their modules' folders below it. A view, or a host's configuration, names an asset
// relative to the view ("assets/icon_close.svg"), which resolves below that view's module
// (qrc:/qt/qml/Zuno/Controls/assets/...): this maps such a URL to the asset itself.
class AssetUrls final : public QQmlAbstractUrlInterceptor
{
public:
    static AssetUrls &instance();
    static QUrl assetUrl(const QUrl &url);
    QUrl intercept(const QUrl &url, DataType type) override;
};

} // namespace zuno
