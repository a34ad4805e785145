#include "common_controls/text_shadow.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace zuno {

TextShadow::TextShadow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    spec_.alignment = Qt::AlignLeft;
}

template <class T>
void TextShadow::set(T TextShadowSpec::*field, T value)
{
    if (spec_.*field == value)
        return;
    spec_.*field = std::move(value);
    relayout();
    Q_EMIT changed();
}

void TextShadow::setText(const QString &text)
{
    set(&TextShadowSpec::text, text);
}
void TextShadow::setFont(const QFont &font)
{
    set(&TextShadowSpec::font, font);
}
void TextShadow::setColor(const QColor &color)
{
    set(&TextShadowSpec::color, color.rgba());
}
void TextShadow::setBlur(qreal blur)
{
    set(&TextShadowSpec::blurRadius, std::isfinite(blur) ? std::max<qreal>(0, blur) : 0);
}
void TextShadow::setTextWidth(qreal width)
{
    set(&TextShadowSpec::width, std::isfinite(width) ? std::max<qreal>(0, width) : 0);
}
void TextShadow::setHorizontalAlignment(int alignment)
{
    set(&TextShadowSpec::alignment, alignment);
}
void TextShadow::setWrapMode(int mode)
{
    set(&TextShadowSpec::wrapMode, mode);
}

void TextShadow::relayout()
{
    const QSizeF text = textShadowTextSize(spec_);
    const int r = reach();
    setImplicitSize(text.isEmpty() ? 0 : text.width() + 2 * r, text.isEmpty() ? 0 : text.height() + 2 * r);
    update();
}

void TextShadow::paint(QPainter *painter)
{
    TextShadowSpec wanted = spec_;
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
