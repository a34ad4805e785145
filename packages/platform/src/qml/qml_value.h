/*
 * Two templates pick their conversion at compile time from the static type. Outgoing values
 * without a QML-specific branch fall through to the record layer's toVariant. Incoming ones are
 * first unwrapped by plainQml, then tested by their runtime type, and a mismatch ends in
 * throwArgumentMismatch. Both directions recurse through optionals, so the rules of the contained
 * type apply there too.
 */
#pragma once

// Conversions between holder values and what QML bindings see.
//
// toQml: records become maps of their field names (rec::toVariant), lists become lists, QObject
// pointers (raw or shared) stay objects, QVariant-family values pass through.
// fromQml<T>: reads an argument QML passed (a family key, an operation argument); a value of the
// wrong type raises QmlArgumentError instead of being converted into something else.

#include "records/record.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace zuno {

class QmlArgumentError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

namespace detail {
// Element exists only in the specialisation, so it may be named only in a branch that has already
// tested value.
template <class T>
struct QmlSharedPtr : std::false_type
{};
template <class T>
struct QmlSharedPtr<std::shared_ptr<T>> : std::true_type
{
    using Element = T;
};
template <class T>
struct QmlOptional : std::false_type
{};
template <class T>
struct QmlOptional<std::optional<T>> : std::true_type
{
    using Value = T;
};
} // namespace detail

template <class T>
QVariant toQml(const T &value)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else if constexpr (std::is_same_v<T, QVariantMap> || std::is_same_v<T, QVariantList> ||
                         std::is_same_v<T, QVariantHash> || std::is_same_v<T, QStringList> || std::is_same_v<T, QUrl>) {
        // rec::toVariant has no form for a bare QVariant or a QUrl, so these types are wrapped
        // whole before that fallback is reached.
        return QVariant::fromValue(value);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_pointer_t<T>>) {
        return QVariant::fromValue(static_cast<QObject *>(value));
    } else if constexpr (detail::QmlSharedPtr<T>::value) {
        // Only the raw pointer enters the variant: QML gets no share in the ownership, so a
        // shared_ptr elsewhere must keep the object alive.
        if constexpr (std::is_base_of_v<QObject, typename detail::QmlSharedPtr<T>::Element>)
            return QVariant::fromValue(static_cast<QObject *>(value.get()));
        else
            return value ? toQml(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (detail::QmlOptional<T>::value) {
        // A variant holding nullptr reaches QML as null, whereas a default QVariant would arrive
        // as undefined.
        return value ? toQml(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        // rec::toVariant accepts double but has no branch for float, so floating types are widened
        // here.
        return QVariant(static_cast<double>(value));
    } else {
        return rec::toVariant(value);
    }
}

namespace detail {
[[noreturn]] void throwArgumentMismatch(const char *expected, const QVariant &value);
bool qmlInteger(const QVariant &value, qint64 &out);
// JS objects and arrays may arrive wrapped as QJSValue; unwraps them into maps and lists.
QVariant plainQml(const QVariant &value);
} // namespace detail

template <class T>
T fromQml(const QVariant &qmlValue)
{
    const QVariant value = detail::plainQml(qmlValue);
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else if constexpr (detail::QmlOptional<T>::value) {
        // Tested before the inner type is read, because its reader would throw on a missing value
        // instead of giving an empty optional.
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return fromQml<typename detail::QmlOptional<T>::Value>(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.typeId() != QMetaType::Bool)
            detail::throwArgumentMismatch("a boolean", value);
        return value.toBool();
    } else if constexpr (std::is_integral_v<T>) {
        qint64 out = 0;
        // qmlInteger must succeed before out means anything. For T = int, 3000000000 passes it but
        // exceeds 2147483647 and throws instead of wrapping.
        if (!detail::qmlInteger(value, out) || out < std::numeric_limits<T>::min() ||
            out > std::numeric_limits<T>::max())
            detail::throwArgumentMismatch("an integer", value);
        return static_cast<T>(out);
    } else if constexpr (std::is_floating_point_v<T>) {
        bool ok = false;
        const double out = value.toDouble(&ok);
        if (!ok || value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Bool)
            detail::throwArgumentMismatch("a number", value);
        return static_cast<T>(out);
    } else if constexpr (std::is_same_v<T, QString>) {
        if (value.typeId() != QMetaType::QString)
            detail::throwArgumentMismatch("a text", value);
        return value.toString();
    } else if constexpr (std::is_same_v<T, QVariantMap>) {
        if (value.typeId() != QMetaType::QVariantMap)
            detail::throwArgumentMismatch("an object", value);
        return value.toMap();
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        // Types that convert, such as QStringList, are accepted here; a single text is refused
        // whether or not it converts.
        if (!value.canConvert<QVariantList>() || value.typeId() == QMetaType::QString)
            detail::throwArgumentMismatch("a list", value);
        return value.toList();
    } else {
        // The condition depends on T, so it fails the build only when an unsupported type
        // instantiates this branch.
        static_assert(sizeof(T) == 0, "write a conversion for this type");
    }
}

} // namespace zuno
