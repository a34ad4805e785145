#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

namespace zuno {

// An icon of the module's assets, in its own colours or recoloured.
struct IconRequest
{
    QString asset; // "assets/icon_close.svg"
    std::optional<QRgb> color;

    bool operator==(const IconRequest &) const = default;
};

// The module asset a view names by URL: "assets/x.svg" as it is or resolved against the views'
// folder (qrc:/qt/qml/Zuno/assets/x.svg). Nothing for other URLs or paths that leave the folder.
std::optional<QString> moduleAsset(const QUrl &source);

// The resource path of a module asset: ":/qt/qml/Zuno/assets/x.svg".
QString assetResourcePath(const QString &asset);

// The request as an image id of the "zunoicon" provider ("assets/x.svg?color=ff172957", the
// colour as eight hexadecimal digits AARRGGBB), and back: nothing for an id that names no
// module asset or carries a colour that is not eight digits.
QString iconImageId(const IconRequest &request);
std::optional<IconRequest> parseIconImageId(const QString &id);

// The pixels recoloured as a colour overlay does: each keeps its alpha and takes the colour,
// mixed with its own by the colour's alpha.
QImage tinted(const QImage &image, QRgb color);

// The SVG file rendered to fit `requested` device pixels (its own size when invalid), keeping
// its aspect, and recoloured when a colour is given; a null image when it does not load.
QImage renderIcon(const QString &svgFile, QSize requested, std::optional<QRgb> color);

} // namespace zuno
