#include "common_controls/asset_urls.h"

#include <QRegularExpression>

namespace zuno {

AssetUrls &AssetUrls::instance()
{
    static AssetUrls interceptor;
    return interceptor;
}

QUrl AssetUrls::assetUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc") || !url.host().isEmpty())
        return url;
    // One module folder between the root's and assets/: Zuno/Controls/assets/x.svg.
    static const QRegularExpression inModule(QStringLiteral("^/qt/qml/Zuno/[A-Za-z]+/assets/"));
    const QString path = url.path();
    const QRegularExpressionMatch match = inModule.match(path);
    if (!match.hasMatch())
        return url;
    QUrl out = url;
    out.setPath(QStringLiteral("/qt/qml/Zuno/assets/") + path.mid(match.capturedLength()));
    return out;
}

QUrl AssetUrls::intercept(const QUrl &url, DataType)
{
    return assetUrl(url);
}

} // namespace zuno
