#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>

namespace zuno {

// The module's SVG icons recoloured without a shader, for TintedIcon:
// "image://zunoicon/<iconImageId>" at the requested size (sourceSize × device pixel ratio).
// Each rendering is kept; an id that names no module asset gives no image. Called on the GUI
// thread only (the icons load synchronously).
class IconImageProvider : public QQuickImageProvider
{
public:
    static constexpr auto kProviderId = "zunoicon";

    IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QHash<QString, QImage> cache_;
};

} // namespace zuno
