#pragma once

#include "qml/qml_value.h"
#include "records/record.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <type_traits>

namespace zuno {

// The inverse of toQml for a record: the map of its field names back into the record, each field
// checked by fromQml (a missing or mistyped field raises QmlArgumentError).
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

template <class M>
M fieldFromQml(const QVariant &value)
{
    if constexpr (rec::Record<M>) {
        return recordFromQml<M>(value);
    } else if constexpr (QmlList<M>::value) {
        M out;
        for (const QVariant &item : fromQml<QVariantList>(value))
            out.append(fieldFromQml<typename QmlList<M>::Item>(item));
        return out;
    } else {
        return fromQml<M>(value);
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
            ((out.*(f.member) = detail::fieldFromQml<std::remove_cvref_t<decltype(out.*(f.member))>>(
                  map.value(QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()))))),
             ...);
        },
        T::fields());
    return out;
}

} // namespace zuno
