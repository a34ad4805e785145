#include "qml/theme_transition.h"

#include <QColor>
#include <QVariantMap>

#include <algorithm>

namespace zuno {

namespace {
float mix(float a, float b, double t)
{
    return static_cast<float>(a + (b - a) * t);
}
} // namespace

QVariant blendTheme(const QVariant &from, const QVariant &to, double t)
{
    // The end of the run yields the target itself, free of rounding from the channel arithmetic.
    if (t >= 1)
        return to;
    if (from.typeId() == QMetaType::QColor && to.typeId() == QMetaType::QColor) {
        const QColor a = from.value<QColor>();
        const QColor b = to.value<QColor>();
        return QColor::fromRgbF(mix(a.redF(), b.redF(), t), mix(a.greenF(), b.greenF(), t),
                                mix(a.blueF(), b.blueF(), t), mix(a.alphaF(), b.alphaF(), t));
    }
    if (from.typeId() == QMetaType::QVariantMap && to.typeId() == QMetaType::QVariantMap) {
        const QVariantMap a = from.toMap();
        // Starting from the target fixes the key set: a key found only in the old map is dropped.
        QVariantMap out = to.toMap();
        for (auto it = out.begin(); it != out.end(); ++it) {
            const auto old = a.constFind(it.key());
            if (old != a.cend())
                it.value() = blendTheme(old.value(), it.value(), t);
        }
        return out;
    }
    return to;
}

ThemeTransition::ThemeTransition(QObject *parent) : QObject(parent)
{
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setEasingCurve(QEasingCurve::Linear);
    animation_.setDuration(duration_);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) { step(t.toDouble()); });
    connect(&animation_, &QAbstractAnimation::stateChanged, this, &ThemeTransition::runningChanged);
}

void ThemeTransition::setTarget(const QVariant &target)
{
    if (hasTarget_ && target == to_)
        return;
    to_ = target;
    Q_EMIT targetChanged();
    if (!hasTarget_ || duration_ <= 0) {
        // The singletons bind to an empty theme until their holder reports: that placeholder is
        // not the first theme, so the real one still shows at once, on the first frame, instead
        // of one animation tick later.
        hasTarget_ = !to_.toMap().isEmpty();
        animation_.stop();
        value_ = to_;
        Q_EMIT valueChanged();
        return;
    }
    from_ = value_;
    animation_.stop();
    animation_.start();
    // What does not blend (a flag, a text) takes the new value now, not at the animation's
    // first tick, which may come a frame later.
    step(0.0);
}

void ThemeTransition::setDuration(int ms)
{
    if (ms == duration_)
        return;
    duration_ = ms;
    // The animation does not accept a negative duration; duration_ keeps the given number, and
    // setTarget treats zero or less as an immediate change.
    animation_.setDuration(std::max(ms, 0));
    Q_EMIT durationChanged();
}

void ThemeTransition::step(double t)
{
    value_ = blendTheme(from_, to_, t);
    Q_EMIT valueChanged();
}

} // namespace zuno
