#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The theme part-way from `from` to `to` (t from 0 to 1): colours are mixed channel by channel,
// maps key by key; anything else, and a colour that appears or goes, takes `to` at once.
QVariant blendTheme(const QVariant &from, const QVariant &to, double t);

// A theme that changes over `duration` ms (200 unless told otherwise: the application theme's
// animation time), linearly, instead of at once: the theme singletons
// read `value` where they read their holder's value.
//   readonly property ThemeTransition transition: ThemeTransition { target: holder.value }
//   readonly property var values: transition.value
// The first target, and the first one after an empty theme, is taken at once; a new target in the middle of a change
// starts from what is shown at that moment.
class ThemeTransition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit ThemeTransition(QObject *parent = nullptr);

    QVariant target() const { return to_; }
    void setTarget(const QVariant &target);
    int duration() const { return duration_; }
    void setDuration(int ms);
    QVariant value() const { return value_; }
    bool running() const { return animation_.state() == QAbstractAnimation::Running; }

Q_SIGNALS:
    void targetChanged();
    void durationChanged();
    void valueChanged();
    void runningChanged();

private:
    void step(double t);

    QVariant from_;
    QVariant to_;
    QVariant value_;
    int duration_ = 200;
    bool hasTarget_ = false;
    QVariantAnimation animation_;
};

} // namespace zuno
