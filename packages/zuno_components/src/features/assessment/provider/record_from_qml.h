#pragma once

#include "qml/qml_value.h"
#include "records/record.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <type_traits>

namespace zuno {

// The way back of toQml for the records a view hands to C++ again (an assessment a family is
// keyed by): a map of field names, as toQml made it. A missing field or a value of another type
// raises QmlArgumentError, so a key never silently turns into another record.
template <class T>
T recordFromQml(const QVariant &value);

namespace detail {
template <class T>
struct QmlList : std::false_type
{};
template <class T>
struct QmlList<QList<T>> : std::true_type
{
    using Value = T;
};

template <class T>
T valueFromQml(const QVariant &value)
{
    if constexpr (rec::Record<T>) {
        return recordFromQml<T>(value);
    } else if constexpr (rec::TextEnum<T>) {
        const auto member = rec::enumFromText<T>(fromQml<QString>(value).toStdString());
        if (!member)
            throwArgumentMismatch("a known text", value);
        return *member;
    } else if constexpr (QmlOptional<T>::value) {
        const QVariant plain = plainQml(value);
        if (!plain.isValid() || plain.isNull())
            return std::nullopt;
        return valueFromQml<typename QmlOptional<T>::Value>(plain);
    } else if constexpr (QmlList<T>::value) {
        T out;
        for (const QVariant &item : fromQml<QVariantList>(value))
            out.push_back(valueFromQml<typename QmlList<T>::Value>(item));
        return out;
    } else {
        return fromQml<T>(value);
    }
}
} // namespace detail

template <class T>
T recordFromQml(const QVariant &value)
{
    const QVariantMap map = fromQml<QVariantMap>(value);
    T out;
    std::apply(
        [&](const auto &...f) {
            (([&] {
                 const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
                 if (!map.contains(name))
                     throw QmlArgumentError("missing field " + name.toStdString());
                 using M = std::remove_cvref_t<decltype(out.*(f.member))>;
                 out.*(f.member) = detail::valueFromQml<M>(map.value(name));
             }()),
             ...);
        },
        T::fields());
    return out;
}

} // namespace zuno
