#pragma once

// What a list model needs of a holder value that is a list of records: the roles (the record's
// field names, in its table's order) and one key per row. A row's key is the field the record
// names in `static constexpr std::string_view rowKey = "itemKey";`, else its field "id", else
// the whole row (equal rows are then told apart by their order).

#include "records/record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>
#include <tuple>
#include <vector>

namespace zuno::detail {

template <class T>
struct RecordList
{
    static constexpr bool value = false;
};
template <rec::Record R, class A>
struct RecordList<std::vector<R, A>>
{
    static constexpr bool value = true;
    using Row = R;
};
template <rec::Record R>
struct RecordList<QList<R>>
{
    static constexpr bool value = true;
    using Row = R;
};

template <rec::Record Row>
QList<QByteArray> rolesOf()
{
    QList<QByteArray> roles;
    std::apply([&](const auto &...f) { (roles.push_back(QByteArray(f.name.data(), qsizetype(f.name.size()))), ...); },
               Row::fields());
    return roles;
}

template <rec::Record Row>
std::string_view rowKeyField()
{
    if constexpr (requires { Row::rowKey; }) {
        return Row::rowKey;
    } else {
        static const std::string_view field = [] {
            bool hasId = false;
            std::apply([&](const auto &...f) { ((hasId = hasId || f.name == "id"), ...); }, Row::fields());
            return hasId ? std::string_view("id") : std::string_view();
        }();
        return field;
    }
}

template <rec::Record Row>
QString rowKeyOf(const Row &row)
{
    const std::string_view field = rowKeyField<Row>();
    QString key;
    bool found = false;
    if (!field.empty()) {
        auto visit = [&](const auto &f) {
            if (!found && f.name == field) {
                key = rec::textOf(row.*(f.member));
                found = true;
            }
        };
        std::apply([&](const auto &...f) { (visit(f), ...); }, Row::fields());
    }
    // A rowKey that names no field is a mistake in the record; whole rows still work as keys.
    return found ? key : rec::textOf(row);
}

template <class List>
QStringList rowKeysOf(const List &rows)
{
    QStringList keys;
    keys.reserve(qsizetype(rows.size()));
    for (const auto &row : rows)
        keys.push_back(rowKeyOf(row));
    return keys;
}

} // namespace zuno::detail
