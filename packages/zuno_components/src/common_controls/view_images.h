#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace zuno {

// Registers the image providers of the furniture's pictures (tinted icons, shadows) with an
// engine that shows the views.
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

// The nine-patch of ZunoShadow: for a shadow `kind` (see shadowForKind) behind a target of this
// size and corner radius, a map of `visible`, `source`, the image's margins around
// the target (`left`, `top`, `right`, `bottom`) and its borders (`borderLeft`, ...); all zero
// when there is nothing to draw.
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
    Q_INVOKABLE QVariantMap patch(const QVariant &kind, bool hidden, qreal width, qreal height, qreal radius,
                                  qreal devicePixelRatio) const;
};

} // namespace zuno
