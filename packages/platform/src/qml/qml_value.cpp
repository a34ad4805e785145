/*
 * Checks values that come from QML before C++ uses them: integers are taken only when exact,
 * script values are unwrapped, and a mismatch is thrown as an error naming the expected and the
 * received type.
 */
#include "qml/qml_value.h"

#include <QJSValue>

#include <cmath>
#include <string>

namespace zuno::detail {

void throwArgumentMismatch(const char *expected, const QVariant &value)
{
    // The type name can be null, and appending a null pointer to a std::string is undefined, hence
    // the second substitution below.
    const char *got = value.isValid() ? value.typeName() : "nothing";
    throw QmlArgumentError(std::string("expected ") + expected + ", got " + (got ? got : "an unknown type"));
}

bool qmlInteger(const QVariant &value, qint64 &out)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        out = value.toLongLong();
        return true;
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        // A larger value would turn negative in the cast; it is refused and out stays untouched.
        if (v > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return false;
        out = static_cast<qint64>(v);
        return true;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // JS numbers: whole values only, and only where no other integer rounds to the same
        // double (up to 2^53 - 1: 2^53 + 1 arrives as 2^53).
        const double d = value.toDouble();
        // So 3.0 gives 3, while 3.5 and NaN are refused.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740991.0)
            return false;
        out = static_cast<qint64>(d);
        return true;
    }
    default:
        // Booleans and strings end here: neither true nor "5" counts as an integer.
        return false;
    }
}

QVariant plainQml(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

} // namespace zuno::detail
