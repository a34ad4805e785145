/*
 * Holds the parameters of a text's shadow and draws its picture. The setters share one path that
 * stores a changed value, updates the implicit size and emits changed. Rendering waits until
 * paint, where the window's pixel ratio is read.
 */
#include "common_controls/text_shadow.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace zuno {

TextShadow::TextShadow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    params_.alignment = Qt::AlignLeft;
}

template <class T>
void TextShadow::set(T TextShadowParams::*field, T value)
{
    if (params_.*field == value)
        return;
    params_.*field = std::move(value);
    // The size is updated before the signal, so a handler that reads reach finds an implicit size
    // that matches it.
    relayout();
    Q_EMIT changed();
}

void TextShadow::setText(const QString &text)
{
    set(&TextShadowParams::text, text);
}
void TextShadow::setFont(const QFont &font)
{
    set(&TextShadowParams::font, font);
}
void TextShadow::setColor(const QColor &color)
{
    set(&TextShadowParams::color, color.rgba());
}
void TextShadow::setBlur(qreal blur)
{
    set(&TextShadowParams::blurRadius, std::isfinite(blur) ? std::max<qreal>(0, blur) : 0);
}
void TextShadow::setTextWidth(qreal width)
{
    set(&TextShadowParams::width, std::isfinite(width) ? std::max<qreal>(0, width) : 0);
}
void TextShadow::setHorizontalAlignment(int alignment)
{
    set(&TextShadowParams::alignment, alignment);
}
void TextShadow::setWrapMode(int mode)
{
    set(&TextShadowParams::wrapMode, mode);
}

void TextShadow::relayout()
{
    const QSizeF text = textShadowTextSize(params_);
    const int r = reach();
    // An empty text takes no room at all, not even the reach.
    setImplicitSize(text.isEmpty() ? 0 : text.width() + 2 * r, text.isEmpty() ? 0 : text.height() + 2 * r);
    update();
}

void TextShadow::paint(QPainter *painter)
{
    TextShadowParams wanted = params_;
    // The ratio goes into the copy that is compared with drawn_, so a window with another ratio
    // causes a new rendering; params_ keeps its default of 1.
    wanted.devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Rendered once per change of what it shows, not at every repaint.
    if (image_.isNull() || !(drawn_ == wanted)) {
        image_ = renderTextShadow(wanted);
        drawn_ = wanted;
    }
    if (!image_.isNull())
        painter->drawImage(QPointF(0, 0), image_);
}

} // namespace zuno
