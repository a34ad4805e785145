#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace zuno {

// Registers the image providers of the furniture's pictures (tinted icons, shadows) with an
// engine that shows the views, and the asset URLs of every view module (asset_urls.h).
void addViewImageProviders(QQmlEngine &engine);

// The source of TintedIcon: a module SVG in one colour through the "zunoicon" provider, or the
// asset as it is when `color` is null or undefined (and for icons that are not module assets,
// which cannot be recoloured).
class IconImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit IconImages(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QUrl source(const QUrl &asset, const QVariant &color) const;
};

// The nine-patch of ZunoShadow (QML value type shadowNinePatch): whether there is anything to
// draw, its picture, the picture's margins around the target (`left`, `top`, `right`, `bottom`)
// and its borders (`borderLeft`, ...); all zero when there is nothing to draw.
struct ShadowNinePatch
{
    Q_GADGET
    QML_VALUE_TYPE(shadowNinePatch)
    Q_PROPERTY(bool visible MEMBER visible FINAL)
    Q_PROPERTY(QUrl source MEMBER source FINAL)
    Q_PROPERTY(int left MEMBER left FINAL)
    Q_PROPERTY(int top MEMBER top FINAL)
    Q_PROPERTY(int right MEMBER right FINAL)
    Q_PROPERTY(int bottom MEMBER bottom FINAL)
    Q_PROPERTY(int borderLeft MEMBER borderLeft FINAL)
    Q_PROPERTY(int borderTop MEMBER borderTop FINAL)
    Q_PROPERTY(int borderRight MEMBER borderRight FINAL)
    Q_PROPERTY(int borderBottom MEMBER borderBottom FINAL)

public:
    bool visible = false;
    QUrl source;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int borderLeft = 0;
    int borderTop = 0;
    int borderRight = 0;
    int borderBottom = 0;

    bool operator==(const ShadowNinePatch &) const = default;
};

// For a shadow `kind` (see shadowForKind) behind a target of this size and corner radius.
class ShadowImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShadowImages(QObject *parent = nullptr) : QObject(parent) {}

    // The elevation a bar or raised control draws with: 0 under hideDropShadow, else `own`.
    Q_INVOKABLE int elevation(int own, bool hideDropShadow) const;
    // hideDropShadow hides the module's named shadows; a shadow of its own stays.
    Q_INVOKABLE bool hiddenByTheme(const QVariant &kind, bool hideDropShadow) const;
    Q_INVOKABLE zuno::ShadowNinePatch patch(const QVariant &kind, bool hidden, qreal width, qreal height, qreal radius,
                                            qreal devicePixelRatio) const;
};

} // namespace zuno
