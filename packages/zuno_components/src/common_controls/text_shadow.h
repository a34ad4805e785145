#pragma once

#include "common_controls/text_shadow_image.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The blurred drop shadow of a text, drawn behind it as a pre-rendered picture (no shader):
// given the text's own text, font, width, wrap mode and alignment, it lays the text out as the
// Text does and draws it in `color`, blurred by `blur`. It is as large as the text plus `reach`
// on every side, so a view puts it at the shadow's offset minus `reach`:
//   TextShadow { x: 3 - reach; y: 3 - reach; text: label.text; font: label.font;
//                textWidth: label.width; color: "#29000000"; blur: 6 }
class TextShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed FINAL)
    Q_PROPERTY(qreal textWidth READ textWidth WRITE setTextWidth NOTIFY changed FINAL)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY changed FINAL)
    Q_PROPERTY(int wrapMode READ wrapMode WRITE setWrapMode NOTIFY changed FINAL)
    Q_PROPERTY(int reach READ reach NOTIFY changed FINAL)

public:
    explicit TextShadow(QQuickItem *parent = nullptr);

    QString text() const { return params_.text; }
    void setText(const QString &text);
    QFont font() const { return params_.font; }
    void setFont(const QFont &font);
    QColor color() const { return QColor::fromRgba(params_.color); }
    void setColor(const QColor &color);
    qreal blur() const { return params_.blurRadius; }
    void setBlur(qreal blur);
    qreal textWidth() const { return params_.width; }
    void setTextWidth(qreal width);
    int horizontalAlignment() const { return params_.alignment; }
    void setHorizontalAlignment(int alignment);
    int wrapMode() const { return params_.wrapMode; }
    void setWrapMode(int mode);
    int reach() const { return textShadowReach(params_.blurRadius); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void set(T TextShadowParams::*field, T value);
    void relayout();

    TextShadowParams params_;
    QImage image_;
    TextShadowParams drawn_; // what image_ shows
};

} // namespace zuno
