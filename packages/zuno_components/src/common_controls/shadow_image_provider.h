#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>

namespace zuno {

// Pre-rendered box shadows for ZunoShadow: "image://zunoshadow/<shadowImageId>". Each image is
// rendered once per engine and kept; an id that is not a shadow gives no image. Called on the
// GUI thread only (the shadows load synchronously).
class ShadowImageProvider : public QQuickImageProvider
{
public:
    static constexpr auto kProviderId = "zunoshadow";

    ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QHash<QString, QImage> cache_;
};

} // namespace zuno
