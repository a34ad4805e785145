/*
 * Turns an asset URL into a checked relative path, carries that path and an optional colour
 * through a string id, and draws the SVG into an image. Both moduleAsset and parseIconImageId pass
 * their path through insideFolder, so an id is checked again when it is read back. Recolouring is
 * the last step of renderIcon and works on finished pixels.
 */
#include "common_controls/icon_image.h"

#include "common_controls/asset_urls.h"

#include "theme/hex_color.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace zuno {

namespace {
const QString kViewsFolder = QStringLiteral("/qt/qml/Zuno/");

// A relative path that stays inside the views' folder.
std::optional<QString> insideFolder(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
        path.contains(QLatin1Char(':')))
        return std::nullopt;
    // Cleaning serves as a test: a path it would alter, such as "assets/./x.svg" or
    // "assets//x.svg", is refused rather than normalised.
    const QString clean = QDir::cleanPath(path);
    if (clean != path || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")) ||
        clean.contains(QLatin1String("/../")) || clean == QLatin1String("."))
        return std::nullopt;
    return clean;
}
} // namespace

std::optional<QString> moduleAsset(const QUrl &given)
{
    // A view of any module names the asset below its own folder (asset_urls.h).
    const QUrl source = AssetUrls::assetUrl(given);
    if (source.isRelative() && !source.hasQuery() && !source.hasFragment())
        return insideFolder(source.path());
    if (source.scheme() == QLatin1String("qrc") && source.host().isEmpty() && !source.hasQuery() &&
        !source.hasFragment() && source.path().startsWith(kViewsFolder))
        return insideFolder(source.path().mid(kViewsFolder.size()));
    return std::nullopt;
}

QString assetResourcePath(const QString &asset)
{
    return QLatin1Char(':') + kViewsFolder + asset;
}

QString iconImageId(const IconRequest &request)
{
    if (!request.color)
        return request.asset;
    // Padded with zeros because parseIconImageId refuses any length but eight: 0x00ff0000 is
    // written as 00ff0000.
    return request.asset + QStringLiteral("?color=%1").arg(*request.color, 8, 16, QLatin1Char('0'));
}

std::optional<IconRequest> parseIconImageId(const QString &id)
{
    const qsizetype query = id.indexOf(QLatin1Char('?'));
    IconRequest request;
    // Without a '?', query is -1 and left(-1) returns the whole id.
    const std::optional<QString> asset = insideFolder(id.left(query));
    if (!asset)
        return std::nullopt;
    request.asset = *asset;
    if (query >= 0) {
        const QString param = id.mid(query + 1);
        if (!param.startsWith(QLatin1String("color=")))
            return std::nullopt;
        const QString digits = param.mid(6);
        if (digits.size() != 8)
            return std::nullopt;
        try {
            request.color = fromHex(digits);
        } catch (const HexColorError &) {
            return std::nullopt;
        }
    }
    return request;
}

QImage tinted(const QImage &image, QRgb color)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int ca = qAlpha(color);
    const int keep = 255 - ca;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Premultiplied: own colour × (1 − ca) + tint × ca × a.
            const auto mix = [&](int own, int tint) { return (own * keep + tint * ca * a / 255 + 127) / 255; };
            // A premultiplied channel must not exceed its alpha, hence the cap at a. Opaque red
            // over a pixel of alpha 128: keep is 0, red gives (32640 + 127) / 255 = 128, and green
            // and blue give 0.
            line[x] = qRgba(std::min(mix(qRed(p), qRed(color)), a), std::min(mix(qGreen(p), qGreen(color)), a),
                            std::min(mix(qBlue(p), qBlue(color)), a), a);
        }
    }
    return out;
}

QImage renderIcon(const QString &svgFile, QSize requested, std::optional<QRgb> color)
{
    // A missing file gives no image (and no warning from the renderer).
    if (!QFile::exists(svgFile))
        return {};
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    QSizeF natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        natural = renderer.defaultSize();
    if (natural.isEmpty())
        return {};
    QSize size = natural.toSize();
    if (requested.width() > 0 || requested.height() > 0) {
        // An unset side gets a huge bound, so the other side decides: a 24×24 icon requested as
        // 48×0 becomes 48×48.
        const QSizeF bound(requested.width() > 0 ? requested.width() : 1e9,
                           requested.height() > 0 ? requested.height() : 1e9);
        size = natural.scaled(bound, Qt::KeepAspectRatio).toSize();
    }
    // Each side is clamped separately: rounding a very thin icon to 0 would give a null image, and
    // 4096 limits the memory used.
    size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(4096, 4096));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the SVG need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return color ? tinted(image, *color) : image;
}

} // namespace zuno
