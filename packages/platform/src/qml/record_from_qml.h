#pragma once

// The way back of toQml for a record a view hands to C++ again (a family key, a player's
// exercise): the map of its field names, as toQml made it, read field by field with fromQml.
// A missing field or a value of another type raises QmlArgumentError, so a key never silently
// turns into another record and a record is never half read.

#include "qml/qml_value.h"
#include "records/record.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <tuple>
#include <type_traits>

namespace zuno {

template <class T>
T recordFromQml(const QVariant &value);

namespace detail {
template <class T>
struct QmlList : std::false_type
{};
template <class T>
struct QmlList<QList<T>> : std::true_type
{
    using Item = T;
};

template <class T>
T fieldFromQml(const QVariant &value)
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
        return fieldFromQml<typename QmlOptional<T>::Value>(plain);
    } else if constexpr (QmlList<T>::value) {
        T out;
        for (const QVariant &item : fromQml<QVariantList>(value))
            out.push_back(fieldFromQml<typename QmlList<T>::Item>(item));
        return out;
    } else {
        return fromQml<T>(value);
    }
}
} // namespace detail

template <class T>
T recordFromQml(const QVariant &value)
{
    static_assert(rec::Record<T>, "recordFromQml reads records; use fromQml for plain values");
    const QVariantMap map = fromQml<QVariantMap>(value);
    T out;
    std::apply(
        [&](const auto &...f) {
            (([&] {
                 const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
                 const auto it = map.constFind(name);
                 if (it == map.cend())
                     throw QmlArgumentError("missing field " + name.toStdString());
                 using M = std::remove_cvref_t<decltype(out.*(f.member))>;
                 out.*(f.member) = detail::fieldFromQml<M>(*it);
             }()),
             ...);
        },
        T::fields());
    return out;
}

} // namespace zuno
