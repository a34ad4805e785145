#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Typed reads of one entry of a theme held as a map (a theme singleton's holder value or its
// transition's value), so that the QML compiler can compile the singletons' bindings instead of
// leaving each lookup on a `var` to the interpreter. The theme is passed in, so the binding
// follows it:
//   readonly property color zunoNavy: ThemeValues.color(transition.value, "zunoNavy", "transparent")
// A missing entry, or one of another type, gives the fallback; `entry` gives null then.
class ThemeValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ThemeValues(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QColor color(const QVariant &theme, const QString &key, const QColor &fallback) const;
    Q_INVOKABLE bool flag(const QVariant &theme, const QString &key, bool fallback) const;
    Q_INVOKABLE double number(const QVariant &theme, const QString &key, double fallback) const;
    Q_INVOKABLE QFont font(const QVariant &theme, const QString &key) const;
    Q_INVOKABLE QVariant entry(const QVariant &theme, const QString &key) const;
};

} // namespace zuno
