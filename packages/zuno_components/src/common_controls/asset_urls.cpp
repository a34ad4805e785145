#include "common_controls/asset_urls.h"

#include <QStringView>

namespace zuno {

AssetUrls &AssetUrls::instance()
{
    static AssetUrls interceptor;
    return interceptor;
}

QUrl AssetUrls::assetUrl(const QUrl &url)
{
    // Every URL the engine resolves passes here (files, imports, qmldirs): no regular expression.
    static const QString root = QStringLiteral("/qt/qml/Zuno/");
    static const QString assets = QStringLiteral("/assets/");
    if (url.scheme() != QLatin1String("qrc") || !url.host().isEmpty())
        return url;
    const QString path = url.path();
    if (!path.startsWith(root))
        return url;
    // One module folder between the root's and assets/: Zuno/Controls/assets/x.svg.
    const qsizetype slash = path.indexOf(QLatin1Char('/'), root.size());
    if (slash <= root.size() || QStringView(path).mid(slash, assets.size()) != assets ||
        QStringView(path).mid(root.size(), slash - root.size()) == QLatin1String("assets"))
        return url;
    QUrl out = url;
    out.setPath(root + path.mid(slash + 1));
    return out;
}

QUrl AssetUrls::intercept(const QUrl &url, DataType)
{
    return assetUrl(url);
}

} // namespace zuno
