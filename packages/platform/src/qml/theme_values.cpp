/*
 * Looks up one entry of a theme, held as a map or a script object, and returns it only when its
 * type fits. The typed readers share one lookup, whose invalid variant for a missing entry leads
 * them to their fallback.
 */
#include "qml/theme_values.h"

#include <QJSValue>
#include <QVariantMap>

#include <cmath>

namespace zuno {

namespace {
// A theme straight from a C++ property is a map; one kept in a QML `var` arrives as a script
// object.
QVariant at(const QVariant &theme, const QString &key)
{
    if (theme.typeId() == QMetaType::QVariantMap)
        return theme.toMap().value(key);
    if (theme.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue object = theme.value<QJSValue>();
        // A script null or a primitive has no entries, so it reads like a missing key.
        return object.isObject() ? object.property(key).toVariant() : QVariant();
    }
    return {};
}
} // namespace

QColor ThemeValues::color(const QVariant &theme, const QString &key, const QColor &fallback) const
{
    const QVariant v = at(theme, key);
    // The type must match exactly: a colour given as the text "red" yields the fallback.
    return v.typeId() == QMetaType::QColor ? v.value<QColor>() : fallback;
}

bool ThemeValues::flag(const QVariant &theme, const QString &key, bool fallback) const
{
    const QVariant v = at(theme, key);
    return v.typeId() == QMetaType::Bool ? v.toBool() : fallback;
}

double ThemeValues::number(const QVariant &theme, const QString &key, double fallback) const
{
    const QVariant v = at(theme, key);
    if (v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QString)
        return fallback;
    bool ok = false;
    const double n = v.toDouble(&ok);
    // NaN and infinity convert with ok set, hence the separate test.
    return ok && std::isfinite(n) ? n : fallback;
}

QFont ThemeValues::font(const QVariant &theme, const QString &key) const
{
    const QVariant v = at(theme, key);
    return v.typeId() == QMetaType::QFont ? v.value<QFont>() : QFont();
}

QVariant ThemeValues::entry(const QVariant &theme, const QString &key) const
{
    const QVariant v = at(theme, key);
    // QML sees this as null, where an invalid variant would arrive as undefined.
    return v.isValid() ? v : QVariant::fromValue(nullptr);
}

} // namespace zuno
